// The small jobs that every scene has: touch handlers on plain nodes, the screen lock, bones, animated layouts,
// captures, delayed calls, random numbers, dates, and overlays for measuring a screen by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
class Bone;
class ColorLayer;
class RenderTexture;
class Sprite;
class Timeline;
}  // namespace engine

class NodeHelper {
public:
    struct _EventParams {
        engine::Node* ref;
        engine::TouchPhase type;
        engine::Touch* touch;

        bool isTouchBegan() const { return type == engine::TouchPhase::Began; }
        bool isTouchMoved() const { return type == engine::TouchPhase::Moved; }
        bool isTouchEnded() const { return type == engine::TouchPhase::Ended; }
        bool isTouchInSide() const;
        // The test for a tap.
        bool isTouchEndedInSide() const { return isTouchEnded() && isTouchInSide(); }
        template <class T>
        T* getRef() const {
            return dynamic_cast<T*>(ref);
        }
    };

    struct kDate {
        int year;
        int month;  // From 1, as is the day.
        int day;
        int hour;
        int minute;
        int second;
        std::int64_t millis;
    };

    using NodeCallback = std::function<void(_EventParams)>;
    using WidgetCallback = engine::Widget::TouchHandler;
    using TimelineCallback = std::function<void(engine::Node*, engine::Timeline*)>;

    static constexpr int kScreenLockTag = 34817;
    static constexpr int kTopZ = 65534;
    // A margin component that is to stay as it is.
    static constexpr float kKeepMargin = -32768;

    static NodeHelper* getInstance() { return &engine::immortal<NodeHelper>(); }

    // Touches. A node takes one that begins inside it while it is shown; with `moveNode` it follows the finger.

    engine::TouchListener* setNodeEvent(engine::Node* node, bool moveNode, NodeCallback callback, bool swallow);
    engine::TouchListener* addNodeEvent(engine::Node* node, NodeCallback callback, bool swallow = true);
    void addNodeMoveEvent(engine::Node* node, NodeCallback callback);
    engine::TouchListener* addCSBEvent(engine::Node* root, const std::string& name, NodeCallback callback);
    void addWidgetEvent(engine::Node* root, const std::string& name, const WidgetCallback& callback);
    // The parent is expected to sit unscaled at the world's origin.
    void addBoneEvent(engine::Node* parent, engine::Armature* armature, const std::string& boneName,
                      NodeCallback callback);
    bool isAncestorsVisible(const engine::Node* node) const { return !node || node->isShown(); }

    // The first node of that name if it is a T. When it is a widget, the callback becomes its touch handler.
    template <class T = engine::Widget>
    static T* findViewByName(engine::Node* root, std::string_view name, const WidgetCallback& callback = {}) {
        engine::Node* found = root ? root->find(name) : nullptr;
        auto* view = dynamic_cast<T*>(found);
        if (auto* widget = dynamic_cast<engine::Widget*>(found); view && widget && callback)
            widget->setTouchHandler(callback);
        return view;
    }
    // Neither looks inside a widget that it has wired.
    void setWidgetsEvent(engine::Node* node, const WidgetCallback& callback);
    void setButtonsEvent(engine::Node* node, const WidgetCallback& callback);

    // Swallows every touch. Locks do not stack. Here and below, a null node stands for the running scene.
    void lockScreen(engine::Node* node = nullptr);
    void unlockScreen(engine::Node* node = nullptr);
    // The call is dropped when the node goes first. Answers a fresh identifier.
    std::string delayInvoked(float delay, std::function<void()> function, engine::Node* node = nullptr);

    // Layers and geometry

    // Centred on the rectangle's origin.
    engine::ColorLayer* createLayerColor(const engine::Rect& rect, engine::Color color);
    void setLayerColorCenterOfScreen(engine::ColorLayer* layer);
    // In world space, without the node's scale.
    engine::Rect getNodeRect(const engine::Node* node) const { return {node->toWorld({}), node->size()}; }
    bool isPointInNode(engine::Vec2 point, const engine::Node* node) const { return getNodeRect(node).contains(point); }
    void setPositionBy(engine::Node* node, float dx, float dy) {
        node->setPosition(node->position() + engine::Vec2{dx, dy});
    }

    // Armatures

    void changeBoneSkin(engine::Armature* armature, const std::string& boneName, const std::string& imagePath);
    void changeBoneSkin(engine::Armature* armature, const std::string& boneName, engine::Sprite* sprite);
    void changeSkinWithScale(engine::Armature* armature, const std::string& boneName, engine::Node* node, float scale);
    void hideBone(engine::Armature* armature, const std::string& boneName);
    void showBone(engine::Armature* armature, const std::string& boneName);
    bool isTouchInBone(const engine::Bone*, engine::Vec2) const { return false; }
    void setBonesBlendFuncAlpha(engine::Armature* armature);
    // Plays the movements up to "SequenceEnd" one after the other. There is one sequence for all armatures.
    void sequenceAniamtions(engine::Armature* armature, const std::vector<std::string>& movements);

    // Layout files

    engine::Node* loadCSB(const std::string& file, const std::string& sizeNodeName = {});
    engine::Timeline* getActionTimeLine(const std::string& file, engine::Node* node);
    // The callback runs once, at the end of the first pass.
    engine::Node* loadRunCSBAction(const std::string& file, const std::string& animation, bool loop,
                                   TimelineCallback callback = {});
    engine::Widget* loadWidgetFromJson(const std::string& file);
    void widgetMarginTo(engine::Widget* widget, float left, float top, float right, float bottom);
    void widgetMarginBy(engine::Widget* widget, float left, float top, float right, float bottom);
    // A move that takes the margin along, for the caller to run.
    engine::ActionRef widgetMoveBy(engine::Widget* widget, float duration, engine::Vec2 offset);

    // Captures. The nodes are left as they were.

    // The middle of the screen, as large as it can be in the proportions of `size`.
    engine::RenderTexture* captureScreenWithSize(const std::vector<engine::Node*>& layers, engine::Size size);
    // The screen scaled to cover `size`.
    engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& layers, engine::Size size, bool keepScale);
    engine::RenderTexture* captureNodeImage(engine::Node* node);
    // A sprite of a scaled copy. The given sprite keeps the scale.
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);
    // The scale at which the screen covers `size`, and so the one that shows a `captureScreenWithSize` at `size`.
    static float coveringScale(engine::Size size);

    // Chance. Both ends of a range are included.

    int randomI(int min, int max);
    float randomF(float min, float max, int precision);
    bool percentToDo(float fraction);
    std::string randomUUID(bool lowerCase);

    // Time

    std::int64_t currentTimeMillis() const;
    std::string currentTimeMillisString() const { return atos(currentTimeMillis()); }
    kDate convertToDate(std::int64_t millis, int zoneHours) const;
    kDate currentTimeDate() const;
    // The format takes up to six integers: year, month, day, hour, minute, second.
    std::string convertToDateFormat(const kDate& date, const std::string& format) const;
    std::string getCurrentTimeFormat(const std::string& format) const {
        return convertToDateFormat(currentTimeDate(), format);
    }
    // Days since 1 January of the year 1.
    int absDay(const kDate& date) const;
    // Whether the local date has changed since the last call, in this run or an earlier one.
    bool isNewDay();
    // True once for each key and installation.
    bool isFirstTimeToDo(const std::string& key);

    // Text

    template <class T>
    static std::string atos(const T& value) {
        return (std::ostringstream() << value).str();
    }
    std::vector<std::string> split(const std::string& text, const std::string& delimiter) const;
    // What stands between the last of the opening characters and the closing text after it.
    std::string splitEdges(const std::string& text, const std::string& opening, const std::string& closing) const;

    bool isiPhoneSystem() const { return false; }
    bool isAndroidSystem() const { return true; }

    // Overlays that log what has been dragged or scaled, ready to paste. They do nothing unless switched on.

    void setDebugEnable(bool enable) { debugEnable = enable; }
    void debugRect(const engine::Rect& rect, engine::Node* node = nullptr);
    void debugEnter(engine::Vec2 point, engine::Node* node, std::function<void()> function);
    void debugPosition(engine::Node* node, engine::Vec2 reference = {});
    void debugScale(engine::Node* node, float step);

private:
    static engine::Node* orRunningScene(engine::Node* node);
    void addDebugButton(engine::Node* node, const engine::Rect& rect, std::function<void()> function);

    bool debugEnable = false;
};
