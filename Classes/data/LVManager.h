// The player's level, and which of the game's modules she has finished on it.
// Finishing them all raises the level.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/SingleTon.h"

// Notifications without a payload.
inline constexpr const char* kModuleOperatedNotification = "noti_module_operate_finish";
inline constexpr const char* kLevelUpNotification = "noti_level_up";

class LVManager : public SingleTon<LVManager> {
public:
    enum Module : int { BACK_SPA, SPA, MAKE, DRESS, NAIL, HOME_DECO, PK };

    struct TaskRowData {
        Module module = BACK_SPA;
        std::map<int, int> operationsByLevel;
    };
    struct AllocationData {
        std::string name;
        int item = 0;
        std::vector<std::string> cells;
    };

    LVManager();

    int getLevel() const { return level; }
    void setLevel(int newLevel) { level = newLevel; }
    Module getCurrentModule() const { return currentModule; }
    void setCurrentModule(Module module) { currentModule = module; }

    // Makes the module the current one and starts its count anew.
    void resetOperating(Module module);
    // Counts one operation of the current module, unless that is finished.
    void commitOperating();
    // How many operations finish the module on this level.
    int getModuleTask(Module module) const;
    void finishModuleTask(Module module);
    // A module that does not exist counts as finished.
    bool isFinishModuleTask(Module module) const;
    bool isFinishAllModule() const;

    void upgrade() { upgradeTo(level + 1); }
    void upgradeTo(int newLevel);

private:
    void setFinished(Module module, bool isFinished);

    // No table fills these two, so one operation finishes a module.
    std::map<std::string, std::vector<AllocationData>> levelLocks;
    std::map<Module, TaskRowData> levelTasks;
    int level = 1;
    std::map<Module, bool> finished;
    std::map<Module, int> operationCounts;
    Module currentModule = BACK_SPA;
};
