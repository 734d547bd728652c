/*
 * Plays a rig's movements on a set of bones. `update` advances the playback, and `pose` then works
 * out the posture and hands each bone its transform, tint and display. `drawTree` merges the bones
 * with the ordinary children by z. Looks, bones and keyed looks share one index, the file's order;
 * `m_drawOrder` holds the same bones sorted for drawing.
 */
#include "engine/rig/Armature.h"

#include "engine/core/Log.h"
#include "engine/rig/RigFile.h"
#include "engine/rig/Skin.h"

namespace engine {

Armature* Armature::create(std::string_view name) {
    if (auto data = ArmatureCache::instance().find(name)) return make<Armature>(std::move(data));
    logError("No file of the armature \"%s\" has been added", std::string(name).c_str());
    return nullptr;
}

// The posture and the keyed looks are built from `m_data`, so it has to stay declared before them.
Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : m_data(std::move(data)), m_posture(m_data->tree), m_keyed(m_data->looks.size()) {
    for (std::size_t i = 0; i < m_data->looks.size(); ++i) {
        const ArmatureData::BoneLook& look = m_data->looks[i];
        Bone* bone = m_bones.emplace_back(makeRef<Bone>(this, m_data->tree.bones[i], look.z));
        for (int index = 0; const ArmatureData::Display& display : look.displays)
            bone->setDisplay(index++, makeRef<Skin>(*this, display, *m_data->atlas));
        m_drawOrder.push_back(bone);
    }
    // Stable, so bones of equal z are drawn in the file's order.
    std::ranges::stable_sort(m_drawOrder, {}, &Bone::z);
    pose(0);
}

Bone* Armature::bone(std::string_view name) const {
    const auto index = findNamed(m_data->tree.bones, name);
    return index ? m_bones[*index].get() : nullptr;
}

void Armature::play(std::string_view movement) {
    const auto index = findNamed(m_data->movements, movement);
    if (!index)
        return logError("The armature %s has no movement \"%s\"", m_data->name.c_str(), std::string(movement).c_str());
    // Points into `m_data`, which the armature holds, so it stays valid while the movement plays.
    const RigAnimation& animation = m_data->movements[*index];
    m_playback = {&animation, animation.loops};
    m_progress = Progress::Starting;
    m_posture.beginBlend(animation.blendSeconds);
    pose(0);
}

void Armature::onEnter() {
    scheduleUpdate();
}

void Armature::update(float dt) {
    // A listener may remove this node; the reference keeps it alive until `update` returns.
    const Ref<Armature> keepAlive(this);
    if (m_progress == Progress::Starting) {
        m_progress = Progress::Playing;
        report(MovementEvent::Start);
    }
    // If the listener called `play` on the start just reported, progress is Starting again, and
    // the new movement waits for the next frame.
    if (m_progress != Progress::Playing) return;
    const bool passEnded = m_playback.advance(dt);
    pose(dt);
    if (!passEnded) return;
    // Set before the report: a listener that plays the next movement from there would otherwise
    // have its Starting overwritten.
    if (!m_playback.loops) m_progress = Progress::Still;
    report(m_playback.loops ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

void Armature::report(MovementEvent event) {
    // Calls a copy, since the listener may replace itself while it runs.
    if (const MovementListener listener = m_listener) listener(event, m_playback.animation->name);
}

void Armature::pose(float dt) {
    m_posture.reset();
    std::ranges::fill(m_keyed, KeyedLook{});
    if (m_playback.animation)
        m_playback.animation->apply(m_playback.time, m_playback.time, m_data->tree, m_posture, m_keyed);
    m_posture.resolve(dt);
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        m_bones[i]->follow(m_posture.transform(i), m_keyed[i].tint(1));
        // A bone without a keyed display goes on showing the one it has.
        if (m_keyed[i].display) m_bones[i]->showDisplay(*m_keyed[i].display);
    }
}

// Relies on both lists being in order of z. A child goes before the first bone of greater z: with
// bones at 0 and 1, a child at 0 is drawn between them.
void Armature::drawTree(const DrawState& state) {
    const DrawState forChildren = passedOn(state);
    std::size_t child = 0;
    for (const Bone* bone : m_drawOrder) {
        for (; child < children().size() && children()[child]->z() < bone->z(); ++child)
            Ref(children()[child])->visit(forChildren);
        if (const Ref<Node> display = bone->display()) display->visit({state.transform, state.tint * bone->m_tint});
    }
    for (; child < children().size(); ++child) Ref(children()[child])->visit(forChildren);
}

}  // namespace engine
