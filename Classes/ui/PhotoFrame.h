// A photo of some layers in its frame, over the dimmed screen, and what can be done with it:
// saving it to the album, sharing it, and turning it away like a page. The button bar and the collage both show one.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Button.h"

class PhotoFrame : public engine::ColorLayer {
public:
    static constexpr const char* kName = "name_frame";
    // What the owners show in the corner of a photo.
    static constexpr const char* kLogoPicture = "ui/photo/photos_logo.png";

    // Takes the photo. The logo, if there is one, shows in the photo only. Null when a picture is missing.
    static PhotoFrame* create(const std::vector<engine::Node*>& layers, engine::Node* logo) {
        return engine::create<PhotoFrame>(layers, logo);
    }
    bool init(const std::vector<engine::Node*>& layers, engine::Node* logo);

    // A white blink to add to the screen. It calls back, then removes itself.
    static engine::Node* createFlash(std::function<void()> then);

    // Their touch handlers are the owner's to set.
    engine::Button* getSaveButton() const { return saveButton; }
    engine::Button* getShareButton() const { return shareButton; }
    // Called when the page has been turned away, by a tap beside the buttons or after saving.
    void setOnTurnedAway(std::function<void()> callback) { onTurnedAway = std::move(callback); }
    // Whether a tap beside the buttons makes the button sound. Starts on.
    void setClicksOnTap(bool clicks) { clicksOnTap = clicks; }

    // Saving tells the player how it went. A saved photo is used up and its page turned, after which both do
    // nothing; one that could not be saved stays.
    void save();
    void share() const;

private:
    void takePhoto(const std::vector<engine::Node*>& layers, engine::Node* logo, engine::Size size);
    engine::Button* addButton(engine::Node* frameSprite, const std::string& name, float offsetX);
    void turnAway();

    engine::Ref<engine::GridNode> frameGrid;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Button> shareButton;
    engine::Ref<engine::RenderTexture> capture;
    std::function<void()> onTurnedAway;
    bool clicksOnTap = true;
};
