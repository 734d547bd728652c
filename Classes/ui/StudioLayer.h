// A screen or dialog built from a layout file. It fits the layout to the screen and wires every button and
// check box in it to its own hooks, which subclasses override and dispatch by the widget's name.
#pragma once

#include <string>
#include <vector>

#include "component/helper/NodeHelper.h"
#include "engine/gfx/PictureHold.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "ui/CFLayer.h"

class StudioLayer : public CFLayer {
public:
    using ButtonCallback = engine::Widget::TouchHandler;
    using CheckBoxCallback = engine::CheckBox::ToggleHandler;

    static StudioLayer* createWithCSB(const std::string& path);
    static StudioLayer* create(const std::string& path);

    // A file that cannot be read leaves the layer empty, which is no failure; the back key then leads to the map.
    bool initWithCSBFile(const std::string& path);
    // For a plain widget file, which is neither fitted, wired nor animated.
    bool initWithFile(const std::string& path);

    // Null without a layout, and without animations.
    engine::Node* getRootNode() const { return rootNode; }
    engine::Timeline* getActionTimeLine() const { return actionTimeline; }
    // Does nothing without a timeline.
    void playAnimation(std::string_view name, bool loop = false);

    template <class T>
    static T* findViewByName(engine::Node* root, std::string_view name, const ButtonCallback& callback = {}) {
        return NodeHelper::findViewByName<T>(root, name, callback);
    }
    // The same, in this layer's layout.
    template <class T = engine::Node>
    T* findView(std::string_view name) const {
        return findViewByName<T>(rootNode, name);
    }

    // These wire the whole subtree; an empty callback stands for this layer's own hooks.
    void setClickForBtns(engine::Node* node, const ButtonCallback& callback = {});
    void setClickForCheckBoxs(engine::Node* node, const CheckBoxCallback& callback = {});
    // Wires the node's direct children only.
    void setBtnClickCall(engine::Node* node, const ButtonCallback& callback);
    // Makes a check box the switch of all sound; selected means muted. Without a path it plays its own sound.
    void setMusicClick(const std::string& name, const std::string& soundPath = {});

    // What wired widgets call: the hook, then the sound that the layout gives the widget.
    virtual void onClick(engine::Widget* sender, engine::TouchPhase type);
    virtual void onCBClick(engine::CheckBox* sender, engine::CheckEvent type);
    virtual void onButtonClick(engine::Widget* sender, engine::TouchPhase type);
    virtual void onCheckBoxClick(engine::CheckBox* sender, engine::CheckEvent type);

    void setBackground(const std::string& path);
    static void playEffectByNode(engine::Node* node);

protected:
    // For the destructor of a whole screen: empties it, and has the cache drop the pictures that nothing else shows.
    void releasePictures();
    // Has the pictures of a dialog's layout decoded away from the frame and keeps them while this layer lives, so that
    // the dialog opens in the frame of its tap without waiting for them.
    void keepPicturesOf(const std::string& layout);
    // With their halved copies, for pictures that will be drawn small.
    void keepPictures(const std::vector<std::string>& paths, int halvings = 0);

    // When set, these take the place of the hooks.
    ButtonCallback buttonCallback;
    CheckBoxCallback checkBoxCallback;

    engine::Ref<engine::Node> rootNode;
    engine::Ref<engine::Sprite> backgroundSprite;
    engine::Ref<engine::Timeline> actionTimeline;

private:
    std::vector<engine::PictureHold> keptPictures;
};
