#include "component/extend/BroadcastCenter.h"

#include <typeinfo>

using namespace engine;

void BroadcastSelector::postBroadcast(Object* data) {
    Object* object = target;
    if (object && selector) (object->*selector)(data ? data : object);
}

// The type tells of a target that is being destroyed without having been released, such as a member of another.
bool BroadcastSelector::isTargetReleased() const {
    const Object* object = target;
    return !object || typeName != typeid(*object).name();
}

void BroadcastCenter::registerBroadcast(const std::string& name, BroadcastSelector::Method method, Object* target) {
    if (!target) return;
    const auto registration = makeRef<BroadcastSelector>();
    registration->setName(name);
    registration->setSelector(method);
    registration->setTarget(target);
    registration->setTypeName(typeid(*target).name());
    registrations[name].push_back(registration);
}

void BroadcastCenter::postBroadcast(const std::string& name, Object* data) {
    const auto found = registrations.find(name);
    if (found == registrations.end()) return;

    std::erase_if(found->second, [](const auto& registration) { return registration->isTargetReleased(); });
    // On a copy, and asking again: a method may post in its turn, or destroy a later target.
    for (const auto& registration : std::vector(found->second)) {
        if (!registration->isTargetReleased()) registration->postBroadcast(data);
    }
}
