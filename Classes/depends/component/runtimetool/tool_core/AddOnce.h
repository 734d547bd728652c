// For the framework's lists that hold each tool, bubble or canvas once, in order of arrival.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

// Answers whether the item was new to the list.
template <class T>
bool addOnce(std::vector<engine::Ref<T>>& list, T* item) {
    const bool isNew = std::ranges::find(list, item, &engine::Ref<T>::get) == list.end();
    if (isNew) list.emplace_back(item);
    return isNew;
}
