/*
 * Looks up the creators that ClassBootLoader objects enter at load time and calls one for each
 * object wanted.
 */
#include "depends/component/runtimetool/tool_core/RuntimeFactory.h"

#include <algorithm>

engine::Object* RuntimeFactory::getRuntimeByName(const std::string& name) const {
    const auto found = creators.find(name);
    return found == creators.end() ? nullptr : found->second();
}

std::vector<std::string> RuntimeFactory::getNames() const {
    std::vector<std::string> names;
    for (const auto& [name, creator] : creators) names.push_back(name);
    // The map itself has no fixed order.
    std::ranges::sort(names);
    return names;
}
