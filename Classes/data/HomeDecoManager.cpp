#include "data/HomeDecoManager.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr int kDecorationCount = 61;

std::string ownedKey(int id) {
    return formatText("key_deco_%d", id);
}

std::string wonKey(int id) {
    return formatText("key_deco_temp_%d", id);
}

}  // namespace

void HomeDecoManager::initData() {
    Store& store = Store::instance();
    for (int id = 1; id <= kLastGranted; ++id) store.setBool(ownedKey(id), true);
    store.flush();

    for (int id = 1; id <= kDecorationCount; ++id) {
        (store.readBool(ownedKey(id)) ? existHomeDecoIdx : notExistHomeDecoIdx).push_back(id);
        if (store.readBool(wonKey(id))) leastHomeDecoIdx.push_back(id);
    }
}

void HomeDecoManager::pkWinRandomIcon() {
    if (notExistHomeDecoIdx.empty()) return;
    hdIndex = notExistHomeDecoIdx[lrand48() % notExistHomeDecoIdx.size()];
    Store::instance().setBool(wonKey(hdIndex), true);
    Store::instance().flush();

    for (Ids* list : {&vHdIndex, &leastHomeDecoIdx, &existHomeDecoIdx}) list->push_back(hdIndex);
    std::erase(notExistHomeDecoIdx, hdIndex);
}
