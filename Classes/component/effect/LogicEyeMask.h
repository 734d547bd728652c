// The spa's eye masks. A mask that is dragged over a bare eye stays there; a tap on that eye gives it back to its
// tool. Both are reported as done. `boneName` lists the two eyes' mask bones, which are bare at opacity 0.
#pragma once

#include "depends/component/runtimetool/tool_core/OperateLogic.h"
#include "engine/rig/Skin.h"

// The names of the two pads on the tool. The tool, and then the mask on the eye, go by the name of the pad taken.
inline constexpr const char* kLeftEyeMaskName = "LeftEyeMask";
inline constexpr const char* kRightEyeMaskName = "RightEyeMask";

// A tap on an eye. Its LogicData names the bone and the tool whose mask was last laid there.
inline constexpr std::string_view kMaskClickEvent = "MaskClickListener";

class LogicEyeMask_1 : public OperateLogic {
public:
    static inline const ClassBootLoader<LogicEyeMask_1> LogicEyeMask_1gd{"LogicEyeMask_1"};

    void dataRefresh() override;
    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
    // The bone of the eye at the point, or `kNoRect`.
    std::string isInRect(engine::Vec2 point) const;

private:
    void maskClicked(const LogicData& tap);
    engine::Skin* maskWithOpacity(const std::string& boneName, int opacity) const;
};
