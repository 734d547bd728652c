// The logics that paint on a bone's smear canvas or erase from it. Tools that name the same bone share its canvas,
// so each sets its own picture and brush when the finger goes down.
#pragma once

#include "depends/component/runtimetool/tool_core/OperateLogic.h"
#include "depends/component/smearnode/SmearBone.h"

// A logic's hold on a bone's canvas. It reads as null unless the bone still shows that canvas.
class BoneCanvas {
public:
    // Takes the canvas that the bone shows, if it shows one.
    bool adopt(const engine::Bone* bone);
    // Gives the bone a new canvas, if both pictures exist.
    void mount(engine::Bone* bone, const std::string& targetPath, const std::string& brushPath);
    void fadeAndClear() const;

    operator SmearBone*() const;
    SmearBone* operator->() const { return *this; }

private:
    engine::Weak<SmearBone> canvas;
};

// Paints with the brush from now on, each stamp weighted by the brush's alpha: canvas x (1 - brush) + target x brush.
// A brush that fades towards its rim gives soft sides and ends, and strokes fill in towards the picture, never past it.
void paintSoftly(SmearNode& canvas, const std::string& brushPath);

// Reveals the picture `targetPath` along the stroke.
class Logic_1 : public OperateLogic {
public:
    static inline const ClassBootLoader<Logic_1> Logic_1gd{"Logic_1"};

    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
    void clearResults() override;

private:
    BoneCanvas canvas;
};

// Leaves only a passing trace: the stroke fades when the finger lifts.
class Logic_9 : public Logic_1 {
public:
    static inline const ClassBootLoader<Logic_9> Logic_9gd{"Logic_9"};

    void touchEnd(engine::Vec2 point) override;
};

// Covers the bone with `targetPath`, then wears it off softly for as long as the finger is down.
// Without such a picture it wears off what other tools have painted there.
class Logic_2 : public OperateLogic {
public:
    static inline const ClassBootLoader<Logic_2> Logic_2gd{"Logic_2"};

    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 from, engine::Vec2 to) override;
    void touchEnd(engine::Vec2 point) override;

protected:
    BoneCanvas canvas;

private:
    void cover(engine::Bone* bone);
    void wear();

    engine::Vec2 prev{0, 0};
    engine::Vec2 cur{0, 0};
};

// A logic whose picture the player chooses in the item grid.
class Logic_MakeUp : public OperateLogic {
public:
    static inline const ClassBootLoader<Logic_MakeUp> Logic_MakeUpgd{"Logic_MakeUp"};

    // From 1.
    virtual void updateIndex(long value) { index = value; }

protected:
    long index = 1;
};

// Reveals the chosen picture of the category `targetPath`. Earlier strokes keep theirs.
class Logic_10 : public Logic_MakeUp {
public:
    static inline const ClassBootLoader<Logic_10> Logic_10gd{"Logic_10"};

    void dataRefresh() override;
    void updateIndex(long value) override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
    void clearResults() override;

    // Null when the bone or a picture is missing.
    SmearBone* getCanvas() const { return canvas; }
    const std::string& getTexturePath() const { return texturePath; }

protected:
    virtual std::string pictureName() const;
    // Makes `texturePath` the canvas's target.
    void applyPicture();

private:
    BoneCanvas canvas;
    std::string texturePath;
};

class Logic_12 : public Logic_10 {
public:
    static inline const ClassBootLoader<Logic_12> Logic_12gd{"Logic_12"};
};

// Erases on all the bones of a braced list at once. A bone joins in when some other tool has given it a canvas.
class Logic_11 : public OperateLogic {
public:
    static inline const ClassBootLoader<Logic_11> Logic_11gd{"Logic_11"};

    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
    void touchEnd(engine::Vec2 point) override;

    // The scene may change both: the canvases found, and the bones whose canvases are still looked for.
    std::vector<engine::Ref<SmearBone>> scribbleNodes;
    std::vector<std::string> scribbleBoneNames;

protected:
    void applyBrush();

    SmearNode::PaintType paintType = SmearNode::PaintType::ERASE;

private:
    void addScibbleNodeByName();
};
