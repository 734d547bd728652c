// The base of the spa: it hears what the tools' logics report, clears up after a page that is left,
// and shows, hides and fades the pictures on the model's bones.
#pragma once

#include "depends/component/runtimetool/tool_core/OperateLogic.h"
#include "depends/module/ToolLayer.h"

class SpaLayer : public ToolLayer {
public:
    bool initWithNoFile() { return CFLayer::init() && prepareModel(); }
    bool initWithFile(const std::string& path) { return StudioLayer::initWithFile(path) && prepareModel(); }
    bool initWithCSBFile(const std::string& path) { return StudioLayer::initWithCSBFile(path) && prepareModel(); }

    ToolPageControl* loadTools(const std::string& path, float height, float marginBottom);
    // Takes back what the tools of the page before have left on her.
    void pageChange(long page) override;

    // A hidden bone is one whose display is transparent. A bone that does not exist counts as shown.
    bool isBoneShow(const std::string& name) const;
    void showBone(const std::string& name) { setBoneOpacity(name, 255); }
    void hideBone(const std::string& name) { setBoneOpacity(name, 0); }
    // A smear canvas ends empty.
    void fadeBoneSkinOut(const std::string& name, float seconds);
    // A smear canvas is left alone.
    void fadeBoneSkinIn(const std::string& name, float seconds);

protected:
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void preHideModel() = 0;

    virtual void logicDone(const LogicData&) {}
    virtual void logicBegin(const LogicData&) {}
    virtual void logicMove(const LogicData&) {}

    // Null without the model, the bone or its display.
    engine::Node* displayOf(const std::string& boneName) const;

private:
    bool prepareModel();
    void listenFor(std::string_view event, void (SpaLayer::*operation)(const LogicData&));
    void setBoneOpacity(const std::string& name, int opacity);

    long currentPage = 1;
};
