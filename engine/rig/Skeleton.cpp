/*
 * Plays animations on numbered tracks and draws the slots in the resulting posture. Each track is
 * a queue whose front entry plays. An update advances the tracks, tells the listener which passes
 * have ended, and then poses the figure from scratch; drawing uses the posture and looks that this
 * leaves behind. Slots, keyed looks and the slots of the data share one order, so an index into
 * one fits the others.
 */
#include "engine/rig/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/rig/RigFile.h"

namespace engine {

Rect Slot::worldBox() const {
    return m_attachment->box(m_skeleton.m_posture, m_skeleton.worldTransform());
}

Skeleton* Skeleton::create(const std::string& path, const std::string& atlasPath) {
    auto data = SkeletonData::load(path, atlasPath);
    return data ? make<Skeleton>(std::move(data)) : nullptr;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_posture(m_data->tree), m_keyed(m_data->slots.size()) {
    for (const SkeletonData::Slot& slot : m_data->slots)
        m_slots.emplace_back(*this, slot, attachmentFor(slot.attachment));
}

Slot* Skeleton::slot(std::string_view name) {
    const auto index = findNamed(m_data->slots, name);
    return index ? &m_slots[*index] : nullptr;
}

// Makes an attachment when it is first asked for and keeps it by the address of its data. Going
// back to an earlier skin thus finds the same attachment, with any texture that was set on it.
Attachment& Skeleton::attachmentFor(const AttachmentData& data) {
    auto found = m_attachments.find(&data);
    if (found == m_attachments.end())
        found = m_attachments.try_emplace(&data, data, m_data->atlas->region(data.image)).first;
    return found->second;
}

bool Skeleton::hasSkin(std::string_view name) const {
    return findNamed(m_data->skins, name).has_value();
}

void Skeleton::setSkin(std::string_view name) {
    if (!hasSkin(name)) return logError("The skeleton has no skin \"%s\"", std::string(name).c_str());
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Attachment* own = skinAttachment(name, m_slots[i]);
        // A slot that the skin does not cover goes back to its default attachment, so nothing of
        // the previous skin remains.
        m_slots[i].setAttachment(own ? *own : attachmentFor(m_data->slots[i].attachment));
    }
}

Attachment* Skeleton::skinAttachment(std::string_view skin, const Slot& slot) {
    const auto skinIndex = findNamed(m_data->skins, skin);
    const auto slotIndex = findNamed(m_data->slots, slot.name());
    if (!skinIndex || !slotIndex) return nullptr;
    const auto& attachments = m_data->skins[*skinIndex].attachments;
    const auto found = attachments.find(*slotIndex);
    return found == attachments.end() ? nullptr : &attachmentFor(found->second);
}

void Skeleton::restorePictures() {
    // Covers attachments that no slot shows at present, too, and leaves the choice of skin alone.
    for (auto& [data, attachment] : m_attachments) attachment.setTexture(nullptr);
}

const RigAnimation* Skeleton::findAnimation(std::string_view name) const {
    if (const auto index = findNamed(m_data->animations, name)) return &m_data->animations[*index];
    logError("The skeleton has no animation \"%s\"", std::string(name).c_str());
    return nullptr;
}

void Skeleton::play(int track, std::string_view animation, bool loop) {
    const RigAnimation* found = findAnimation(animation);
    if (!found) return;
    // Drops whatever was playing or queued on the track.
    m_tracks[track] = {Playback{found, loop}};
    // Must precede `pose`, which overwrites the poses to blend from. There is one blend for the
    // whole figure, so this restarts a blend begun by another track.
    m_posture.beginBlend(found->blendSeconds);
    pose(0);
}

void Skeleton::queue(int track, std::string_view animation, bool loop) {
    if (!m_tracks.contains(track)) return play(track, animation, loop);
    if (const RigAnimation* found = findAnimation(animation)) m_tracks[track].push_back({found, loop});
}

void Skeleton::clearTracks() {
    // The pose stays until the next update, so that an animation played now can blend from it.
    m_tracks.clear();
}

std::string_view Skeleton::animationOn(int track) const {
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? std::string_view() : found->second.front().animation->name;
}

void Skeleton::onEnter() {
    // Not in the constructor: removal ends a node's timers, and a skeleton may move from scene to scene.
    scheduleUpdate();
}

void Skeleton::update(float dt) {
    // The listener may let go of the last reference to the skeleton.
    const Ref<Skeleton> keepAlive(this);
    // All tracks have advanced before the first call, so a listener may play or clear tracks
    // without disturbing the loop over them. It is called through a copy, because it may replace
    // `m_listener` while it runs.
    for (const int track : advanceTracks(dt))
        if (const CompletionListener listener = m_listener) listener(track);
    pose(dt);
}

// Answers the tracks on which a pass has ended.
std::vector<int> Skeleton::advanceTracks(float dt) {
    std::vector<int> completed;
    for (auto& [track, entries] : m_tracks) {
        if (!entries.front().advance(dt)) continue;
        completed.push_back(track);
        // A loop repeats only while nothing waits behind it; otherwise it gives way at the end of
        // its pass.
        if (entries.front().loops && entries.size() == 1) continue;
        entries.pop_front();
        // The next entry starts from time 0, whatever was left of `dt`.
        if (!entries.empty()) m_posture.beginBlend(entries.front().animation->blendSeconds);
    }
    // Other methods take the front entry unchecked, so no empty track may remain. A finished track
    // also stops contributing to the pose from this frame on.
    std::erase_if(m_tracks, [](const auto& track) { return track.second.empty(); });
    return completed;
}

void Skeleton::pose(float dt) {
    m_clock += dt;
    m_posture.reset();
    std::ranges::fill(m_keyed, KeyedLook{});
    // Where two tracks key the same channel, the one applied later wins.
    for (const auto& [track, entries] : m_tracks)
        entries.front().animation->apply(entries.front().time, m_clock, m_data->tree, m_posture, m_keyed);
    m_posture.resolve(dt);
    for (std::size_t i = 0; i < m_slots.size(); ++i) m_slots[i].m_keyed = m_keyed[i];
}

void Skeleton::draw(const DrawState& state) {
    for (const Slot& slot : m_slots) {
        // The slot's own alpha counts only while no animation keys one.
        const Color tint = state.tint * slot.m_keyed.tint(slot.m_alpha);
        if (tint.a > 0) slot.attachment().draw(m_posture, {state.transform, tint});
    }
}

}  // namespace engine
