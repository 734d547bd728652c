#include "data/LVManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Messages.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* kLevelKey = "key_level";
constexpr int kHighestLevel = 6;
constexpr LVManager::Module kModules[] = {LVManager::BACK_SPA, LVManager::SPA,       LVManager::MAKE, LVManager::DRESS,
                                          LVManager::NAIL,     LVManager::HOME_DECO, LVManager::PK};

std::string finishedKey(int level, LVManager::Module module) {
    return formatText("key_diamond_%d_%d", level, module);
}

}  // namespace

LVManager::LVManager() : level(Store::instance().readInt(kLevelKey, 1)) {
    for (const Module module : kModules) finished[module] = Store::instance().readBool(finishedKey(level, module));
}

void LVManager::resetOperating(Module module) {
    currentModule = module;
    operationCounts.erase(module);
}

void LVManager::commitOperating() {
    if (isFinishModuleTask(currentModule)) return;
    if (++operationCounts[currentModule] >= getModuleTask(currentModule)) finishModuleTask(currentModule);
    NotificationCenter::instance().post(kModuleOperatedNotification);
}

int LVManager::getModuleTask(Module module) const {
    const auto row = levelTasks.find(module);
    if (row == levelTasks.end()) return 0;
    const auto task = row->second.operationsByLevel.find(level);
    return task == row->second.operationsByLevel.end() ? 0 : task->second;
}

void LVManager::finishModuleTask(Module module) {
    if (!finished.contains(module)) return;
    setFinished(module, true);
    if (isFinishAllModule() && level < kHighestLevel) {
        upgrade();
        for (const Module next : kModules) setFinished(next, false);
        NotificationCenter::instance().post(kLevelUpNotification);
    }
    Store::instance().flush();
}

bool LVManager::isFinishModuleTask(Module module) const {
    const auto flag = finished.find(module);
    return flag == finished.end() || flag->second;
}

bool LVManager::isFinishAllModule() const {
    return std::ranges::all_of(finished, [](const auto& flag) { return flag.second; });
}

void LVManager::upgradeTo(int newLevel) {
    level = newLevel;
    Store::instance().setInt(kLevelKey, level);
    Store::instance().flush();
    operationCounts.clear();
}

void LVManager::setFinished(Module module, bool isFinished) {
    finished[module] = isFinished;
    Store::instance().setBool(finishedKey(level, module), isFinished);
}
