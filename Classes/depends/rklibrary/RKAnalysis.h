// Reports named events with a text value to the Java side's analytics.
// Before the bridge's set-up, events are dropped without a word.
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

class RKAnalysis {
public:
    static RKAnalysis* getInstance() { return &engine::immortal<RKAnalysis>(); }

    void sendEvent(const std::string& event, const std::string& value);
    void sendEvent(const std::string& event, const std::string& value,
                   const std::map<std::string, std::string>& details);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();
};
