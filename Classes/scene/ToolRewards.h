// Tools that pay sunshine once a visit: when one stroke has covered enough of an area, or earlier if the scene says so.
// The amount is that of the first item in the tool's "coin" category.
#pragma once

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "ui/CoinLayer.h"

class ToolRewards : public engine::Object {
public:
    // Areas are given as they lie on a screen of 640 by 1136. On any other they move with the heroine.
    static constexpr engine::Rect kFaceArea{{93.9f, 393.5f}, {450, 500}};

    // Nothing is paid without one.
    void setCounter(CoinLayer* layer) { counter = layer; }
    void makeRewardTool(Tool* tool, const engine::Rect& area = kFaceArea);

    // Both do nothing for a tool that owes nothing.
    void payAtTool(Tool* tool) const { pay(tool, tool->getReponsePos()); }
    void payAtCentre(Tool* tool) const;

private:
    void toolPrecentCallback(Tool* tool, float coverage) const;
    void pay(Tool* tool, engine::Vec2 from) const;

    engine::Weak<CoinLayer> counter;
};
