// Named broadcasts to member functions of engine objects, delivered at once and in order of registration.
// A registration does not keep its target alive, and ends only when the target goes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class BroadcastSelector : public engine::Object {
public:
    using Method = void (engine::Object::*)(engine::Object*);

    // Without data the method gets its own target.
    void postBroadcast(engine::Object* data);
    bool isTargetReleased() const;

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    // The target's dynamic type when it was registered.
    const std::string& getTypeName() const { return typeName; }
    void setTypeName(std::string value) { typeName = std::move(value); }
    Method getSelector() const { return selector; }
    void setSelector(Method method) { selector = method; }
    // Null once the target is gone.
    template <class Pointer = engine::Object*>
    Pointer getTarget() const {
        return dynamic_cast<Pointer>(target.get());
    }
    void setTarget(engine::Object* object) { target = object; }

private:
    std::string name;
    std::string typeName;
    Method selector = nullptr;
    engine::Weak<engine::Object> target;
};

class BroadcastCenter {
public:
    virtual ~BroadcastCenter() = default;

    // What is registered twice is called twice. Without a target nothing is registered.
    void registerBroadcast(const std::string& name, BroadcastSelector::Method method, engine::Object* target);
    template <std::derived_from<engine::Object> T>
    void registerBroadcast(const std::string& name, void (T::*method)(engine::Object*),
                           std::type_identity_t<T>* target) {
        registerBroadcast(name, static_cast<BroadcastSelector::Method>(method), static_cast<engine::Object*>(target));
    }
    void postBroadcast(const std::string& name, engine::Object* data = nullptr);

private:
    std::map<std::string, std::vector<engine::Ref<BroadcastSelector>>> registrations;
};
