// A recipe that animates a tool's sprites for one phase of a touch. A new effect is made for every run and is gone
// by the end of the frame, so its actions may capture the tool, but never the effect.
#pragma once

#include "depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/core/Log.h"

class Tool;

class Effect : public engine::Object {
public:
    static inline const ClassBootLoader<Effect> Effectgd{"Effect"};

    virtual bool init() { return true; }
    // `activeTouch`: the finger hit no tool, and the touch went to the manager's active tool.
    virtual void execute(Tool* /*tool*/, bool /*activeTouch*/) { engine::logDebug("Effect execute!"); }
};
