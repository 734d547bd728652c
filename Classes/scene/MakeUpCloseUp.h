// The heroine as the make-up screen shows her: close, with her hair in a towel, while her face is painted,
// and further off, with her hair down, while hair and jewellery are chosen.
#pragma once

#include <string>

#include "engine/rig/Armature.h"
#include "engine/scene/Sprite.h"

class MakeUpCloseUp {
public:
    MakeUpCloseUp();
    ~MakeUpCloseUp();
    MakeUpCloseUp(const MakeUpCloseUp&) = delete;
    MakeUpCloseUp& operator=(const MakeUpCloseUp&) = delete;

    // In her place on the screen. Without its file she has no bones.
    engine::Armature* getModel() const { return model; }

    // The bare face that the make-up starts from, with the pictures under `root`.
    void putOnStartingLook(const std::string& root);
    void setZoomedOut(bool out);
    // Shows where an item that has just been chosen goes.
    void pointOutItem(const std::string& category, long index);

private:
    void putOnEyes(const std::string& root);
    void setShown(const std::string& boneName, bool shown);

    engine::Ref<engine::Armature> model;
    engine::Ref<engine::Sprite> towel = engine::makeRef<engine::Sprite>();
    bool zoomedOut = false;
    bool headwearChosen = false;
};
