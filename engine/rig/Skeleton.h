// A figure of bones and slots, with skins, that plays animations on numbered tracks. A higher track overrides
// what it keys of a lower one. See docs/rigs.md.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>

#include "engine/rig/Attachment.h"

namespace engine {

class Skeleton;

// A layer of a skeleton, which lives as long as the skeleton does.
class Slot {
public:
    Slot(const Skeleton& skeleton, const SkeletonData::Slot& data, Attachment& attachment)
        : m_skeleton(skeleton), m_name(data.name), m_alpha(data.alpha), m_attachment(&attachment) {}

    const std::string& name() const { return m_name; }
    // From 0 to 1. It holds, except while an animation keys it.
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    // As drawn, from 0 to 255.
    int opacity() const { return m_keyed.tint(m_alpha).a; }

    Attachment& attachment() const { return *m_attachment; }
    // One of the same skeleton's.
    void setAttachment(Attachment& attachment) { m_attachment = &attachment; }
    Rect worldBox() const;

private:
    friend class Skeleton;

    const Skeleton& m_skeleton;
    std::string m_name;
    float m_alpha;
    KeyedLook m_keyed;
    Attachment* m_attachment;
};

class Skeleton : public Node {
public:
    using CompletionListener = std::function<void(int track)>;

    // Null, after a log line, when either file is missing or malformed.
    [[nodiscard]] static Skeleton* create(const std::string& path, const std::string& atlasPath);
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    // Null when there is none.
    Slot* slot(std::string_view name);
    // In drawing order.
    std::span<Slot> slots() { return m_slots; }
    std::span<const Slot> slots() const { return m_slots; }

    bool hasSkin(std::string_view name) const;
    // Slots that the skin does not list show the default. An unknown name is logged and changes nothing.
    void setSkin(std::string_view name);
    // What the skin lists for the slot, or null.
    Attachment* skinAttachment(std::string_view skin, const Slot& slot);
    // Lets go of every texture that code has given to an attachment.
    void restorePictures();

    // Replaces what the track plays and has queued. An unknown name is logged and changes nothing.
    void play(int track, std::string_view animation, bool loop);
    // Starts after what the track has already: behind a loop, when the current pass ends.
    void queue(int track, std::string_view animation, bool loop);
    void clearTracks();
    // The name of what the track plays, or empty.
    std::string_view animationOn(int track) const;
    // Called at the end of every pass. It may change the tracks, replace itself or remove the node.
    void setCompletionListener(CompletionListener listener) { m_listener = std::move(listener); }

    void update(float dt) override;

protected:
    void onEnter() override;
    void draw(const DrawState& state) override;

private:
    friend class Slot;

    Attachment& attachmentFor(const AttachmentData& data);
    const RigAnimation* findAnimation(std::string_view name) const;
    std::vector<int> advanceTracks(float dt);
    void pose(float dt);

    std::shared_ptr<const SkeletonData> m_data;
    Posture m_posture;
    std::map<const AttachmentData*, Attachment> m_attachments;  // Made on first use.
    std::vector<Slot> m_slots;
    std::vector<KeyedLook> m_keyed;
    std::map<int, std::deque<Playback>> m_tracks;  // The first of each plays. None is empty.
    double m_clock = 0;                            // Runs on from one animation into the next.
    CompletionListener m_listener;
};

}  // namespace engine
