// Makes effects and operate logics from the class names in the tool tables. A class enters itself at load time:
//     static inline const ClassBootLoader<Logic_7> Logic_7gd{"Logic_7"};
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/SingleTon.h"

// A new autoreleased T, or null when its `init` fails.
template <class T>
T* createRuntime() {
    return engine::create<T>();
}

template <class T>
struct CreateDynamic {
    static engine::Object* CreateDynamicClass() { return createRuntime<T>(); }
};

class RuntimeFactory : public SingleTon<RuntimeFactory> {
public:
    // The first registration of a name wins.
    template <class T>
    void registRuntime(const std::string& name) {
        creators.try_emplace(name, &CreateDynamic<T>::CreateDynamicClass);
    }
    void unregistRuntime(const std::string& name) { creators.erase(name); }

    // A new object on every call; null for an unknown name. Effects and logics share the names: check the kind.
    engine::Object* getRuntimeByName(const std::string& name) const;
    // In alphabetical order.
    std::vector<std::string> getNames() const;

private:
    std::unordered_map<std::string, engine::Object* (*)()> creators;
};

template <class T>
struct ClassBootLoader {
    explicit ClassBootLoader(const std::string& name) { RuntimeFactory::getInstance()->registRuntime<T>(name); }
};
