/*
 * Keeps subscriptions in one ordered list and calls the handlers whose name matches. Removal only
 * clears an entry's owner; the entry itself stays until the next `add` sweeps it out. A delivery
 * can therefore go on while its handlers subscribe and unsubscribe.
 */
#include "engine/core/Messages.h"

#include <algorithm>

namespace engine {

void Subscriptions::add(const Object* owner, std::string_view name, Handler handler) {
    const auto former = m_entries;  // Ended handlers are freed only once the list is whole again.
    std::erase_if(m_entries, [](const auto& entry) { return !entry->owner; });
    m_entries.push_back(std::make_shared<Entry>(Entry{owner, std::string(name), std::move(handler)}));
}

bool Subscriptions::has(const Object* owner, std::string_view name) const {
    return std::ranges::any_of(m_entries,
                               [&](const auto& entry) { return entry->owner == owner && entry->name == name; });
}

void Subscriptions::remove(const Object* owner, std::string_view name) {
    for (const auto& entry : m_entries) {
        if (entry->owner == owner && entry->name == name) entry->owner = nullptr;
    }
}

std::size_t Subscriptions::count() const {
    return std::ranges::count_if(m_entries, [](const auto& entry) { return entry->owner != nullptr; });
}

void Subscriptions::deliver(std::string_view name, const std::any& payload, Reach reach) {
    // Shares ownership of the entries, so a handler survives a sweep that it sets off itself.
    // Subscriptions added during the delivery are not in this copy and miss the message.
    std::vector<std::shared_ptr<Entry>> receivers;
    std::ranges::copy_if(m_entries, std::back_inserter(receivers),
                         [&](const auto& entry) { return entry->name == name; });
    for (const auto& entry : receivers) {
        // Read at each entry's turn, so one ended by an earlier handler is skipped. The strong
        // reference keeps the owner alive while its handler runs.
        const Ref<const Object> owner = entry->owner.get();
        if (owner && (reach == Reach::Everyone || owner->isAwake())) entry->handler(payload);
    }
}

void NotificationCenter::observe(const Object* owner, std::string_view name, std::function<void(Object*)> handler) {
    if (has(owner, name)) return;
    // The cast needs exactly an `Object*`, which is what `post` passes on, null included.
    add(owner, name,
        [handler = std::move(handler)](const std::any& payload) { handler(std::any_cast<Object*>(payload)); });
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    deliver(name, payload, Reach::Everyone);
}

}  // namespace engine
