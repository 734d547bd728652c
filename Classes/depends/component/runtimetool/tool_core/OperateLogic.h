// What a tool does to the model. The base plays the bean's sounds and keeps its particle at the tool's action point;
// subclasses paint, foam, rinse and reveal. All points are in world space.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "depends/component/runtimetool/tool_core/ToolBean.h"
#include "engine/audio/Audio.h"
#include "engine/rig/Armature.h"

class Tool;

// Custom events from the logics to the scene. Each carries a LogicData.
inline constexpr std::string_view kLogicBeginEvent = "logic_begin";
inline constexpr std::string_view kLogicMoveEvent = "logic_move";
inline constexpr std::string_view kLogicDoneEvent = "logic_done";
inline constexpr std::string_view kLogicClickEvent = "logic_click";

// Lives only during the dispatch.
struct LogicData {
    Tool* tool = nullptr;
    std::string name;
};

class OperateLogic : public engine::Object {
public:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    static inline const ClassBootLoader<OperateLogic> OperateLogicgd{"OperateLogic"};
    // What an area lookup answers for a point in no area.
    static constexpr const char* kNoRect = "no_rect";

    ~OperateLogic() override { stopWork(); }
    virtual bool init() { return true; }

    // The host gets the particles and bubbles, and is expected to sit unscaled at the world's origin.
    void setToolAndNode(Tool* owner, engine::Node* host);
    // The bean is the tool's own, and the tool calls `detach` before it goes.
    void setData(ToolBean* bean);
    ToolBean* getData() const { return data; }
    void detach();

    virtual void dataRefresh() { refreshParticle(kParticleZ); }
    virtual void touchDown(engine::Vec2 point);
    virtual void touchMove(engine::Vec2 prev, engine::Vec2 cur);
    virtual void touchEnd(engine::Vec2 /*point*/) { stopWork(); }
    virtual void touchClick(engine::Vec2 point);
    // Ends all that lasts while the finger is down: the looping sound, the particle and the timers.
    void stopWork();

    // What the logic has produced: bubbles or canvases.
    Nodes& getLogicResults() { return logicResults; }
    virtual void addResult(engine::Node* result);
    // Takes it back off the model.
    virtual void clearResults() {}

protected:
    // An empty one when there is none.
    const ToolBean& bean() const;
    // Null when the bean's target is not one, or has gone.
    engine::Armature* armature() const;
    // The same question, with a log line when the answer is no.
    bool checkArmature() const;
    engine::Bone* findBone(std::string_view name) const;
    // The names in the bean's braced list; none without braces.
    std::vector<std::string> listedBoneNames() const;
    // From the bottom-left corner of the bone's display, at the display's unscaled size.
    static engine::Rect displayRect(const engine::Bone& bone);

    void refreshParticle(int z);
    void repeatWhileDown(std::string_view key, float interval, std::function<void()> tick);
    void fadeResultsAway(float seconds);
    void report(std::string_view event, const std::string& name) const;
    void report(std::string_view event) const { report(event, bean().boneName); }

    Nodes logicResults;
    engine::Weak<Tool> tool;
    engine::Weak<engine::Node> node;

private:
    static constexpr int kParticleZ = 50;

    void followTool();
    void parkParticle();

    ToolBean* data = nullptr;
    engine::SoundId loopSoundId = engine::kNoSound;
    engine::Weak<engine::Node> particle;
    std::vector<std::string> strokeTimers;
};

// Does nothing to the model itself, and tells the scene of every phase.
class Logic_7 : public OperateLogic {
public:
    static inline const ClassBootLoader<Logic_7> Logic_7gd{"Logic_7"};

    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
    void touchEnd(engine::Vec2 point) override;
    void touchClick(engine::Vec2 point) override;
};
