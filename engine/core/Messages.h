// Named messages, delivered at once and in order of subscription. A subscription ends with its owner,
// and subscriptions may come and go during a delivery.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Who listens for what: the body that notifications and custom events share.
class Subscriptions {
public:
    using Handler = std::function<void(const std::any&)>;

    // Ends the owner's subscriptions to the name.
    void remove(const Object* owner, std::string_view name);
    std::size_t count() const;

protected:
    enum class Reach { Everyone, Awake };

    void add(const Object* owner, std::string_view name, Handler handler);
    bool has(const Object* owner, std::string_view name) const;
    void deliver(std::string_view name, const std::any& payload, Reach reach);

private:
    struct Entry {
        Weak<const Object> owner;  // Null once the subscription has ended.
        std::string name;
        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};

// Notifications carry a counted object, or null, and reach their observers on stage and off.
class NotificationCenter : public Subscriptions {
public:
    static NotificationCenter& instance() { return immortal<NotificationCenter>(); }

    // An owner observes a name once: a second request changes nothing.
    void observe(const Object* owner, std::string_view name, std::function<void(Object*)> handler);
    void post(std::string_view name, Object* payload = nullptr);
};

// Custom events carry a pointer to anything, valid during the dispatch, and reach only owners that are awake.
class CustomEvents : public Subscriptions {
public:
    static CustomEvents& instance() { return immortal<CustomEvents>(); }

    // The handler gets null when the event's data is not a `Data`.
    template <class Data>
    void listen(const Object* owner, std::string_view name, std::function<void(Data*)> handler) {
        add(owner, name, [handler = std::move(handler)](const std::any& payload) {
            const auto* data = std::any_cast<Data*>(&payload);
            handler(data ? *data : nullptr);
        });
    }

    template <class Data>
    void dispatch(std::string_view name, Data* data) {
        deliver(name, data, Reach::Awake);
    }
};

}  // namespace engine
