// A figure of bones, each showing one node, that plays named movements. Ordinary children sort among the bones
// by z. Add its file to the ArmatureCache, then create it by its name. See docs/rigs.md.
#pragma once

#include <functional>

#include "engine/rig/ArmatureData.h"
#include "engine/rig/Bone.h"

namespace engine {

enum class MovementEvent { Start, Complete, LoopComplete };

class Armature : public Node {
public:
    using MovementListener = std::function<void(MovementEvent, const std::string& movement)>;

    // Null, after a log line, when no file in the cache has an armature of that name.
    [[nodiscard]] static Armature* create(std::string_view name);
    explicit Armature(std::shared_ptr<const ArmatureData> data);

    // Null when there is none.
    Bone* bone(std::string_view name) const;
    // In the file's order.
    const std::vector<Ref<Bone>>& bones() const { return m_bones; }

    // Shows the first frame at once, and loops when the file says so. An unknown name is logged and changes nothing.
    void play(std::string_view movement);
    // Called from `update`, so a start is reported in the next frame. It may play, replace itself or remove the node.
    void setMovementListener(MovementListener listener) { m_listener = std::move(listener); }

    void update(float dt) override;

protected:
    void onEnter() override;
    void drawTree(const DrawState& state) override;

private:
    enum class Progress { Still, Starting, Playing };

    void pose(float dt);
    void report(MovementEvent event);

    std::shared_ptr<const ArmatureData> m_data;
    Posture m_posture;
    std::vector<Ref<Bone>> m_bones;
    std::vector<Bone*> m_drawOrder;
    std::vector<KeyedLook> m_keyed;
    Playback m_playback;
    Progress m_progress = Progress::Still;
    MovementListener m_listener;
};

}  // namespace engine
