// A stage with the tool manager on it, tools made from a few names, and a diary of all that the tools are told.
#pragma once

#include <gmock/gmock.h>

#include "depends/component/runtimetool/tool_core/Effect.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Messages.h"
#include "support/Stage.h"

// Words, each followed by a space.
inline std::string diary;

// Each word makes a type of its own, so the runtime factory can register an effect per word
// without passing it any argument. An active touch is marked by a star: "Using* " against "Using
// ".
template <const char* Word>
struct NotedEffect : Effect {
    void execute(Tool*, bool activeTouch) override { diary += std::string(Word) + (activeTouch ? "* " : " "); }
};

class ToolStage : public testing::Test, public Stage {
protected:
    // These are named arrays because a string literal cannot be a template argument. The same
    // words serve as effect names and as the factory's keys, so registration and removal must use
    // the same set.
    static constexpr char kBefore[] = "Before";
    static constexpr char kUsing[] = "Using";
    static constexpr char kAfter[] = "After";
    static constexpr char kClick[] = "Click";

    // Unless told otherwise, a tool's effects and logic only write in the diary.
    struct Row {
        std::string logic = "Logic_7";
        ToolBean bean;
        std::string defaultEffect = "Default_1";
        std::string usingEffect = kUsing;
        std::string afterEffect = kAfter;
    };

    ToolStage() {
        // The diary is global and outlives a test, so words left by an earlier one are dropped
        // here.
        diary.clear();
        writePicture("tool.png", {100, 100});
        openScene();
    }
    ~ToolStage() override {
        // The manager is released in this body, before Stage's destructor shuts the engine down.
        // The factory outlasts the test too, so its four words are taken out again.
        ToolManager::releaseManager();
        for (const char* word : {kBefore, kUsing, kAfter, kClick}) RuntimeFactory::getInstance()->unregistRuntime(word);
    }

    static ToolManager* manager() { return ToolManager::getInstance(); }

    void openScene() {
        // The new scene must be running first, since registerManager is given scene(). The manager
        // is a singleton, so it is cleared of the previous use before it is registered again.
        show(engine::Scene::create());
        manager()->clear(true);
        manager()->clearToolfnCall();
        manager()->registerManager(scene(), 49);
    }

    // 100 points square, and held by its middle.
    Tool* makeTool(const Row& row) {
        // The tool is registered with the manager but not yet in the scene; addTool does that.
        // Each set call receives what the manager's matching add call returned for the name.
        Tool* tool = Tool::create("tool.png", "tool.png", "tool.png");
        tool->setDragPoint(engine::kAnchorCenter);
        tool->setDefaultState(manager()->addDefaultEffect(row.defaultEffect));
        tool->setBeforeState(manager()->addBeforeEffect(kBefore));
        tool->setUsingState(manager()->addUsingEffect(row.usingEffect));
        tool->setAfterState(manager()->addAfterEffect(row.afterEffect));
        tool->setClickState(manager()->addClickEffect(kClick));
        tool->setLogicCode(manager()->addLogic(row.logic));
        tool->setLogicData(row.bean);
        manager()->registerTool(tool);
        return tool;
    }

    Tool* addTool(const Row& row, engine::Vec2 at = {100, 100}) {
        Tool* tool = add(makeTool(row));
        tool->setPosition(at);
        return tool;
    }

    // Call this after openScene(), because the listeners are registered for the scene running at
    // that moment.
    void keepDiary() {
        registerNoted<kBefore>();
        registerNoted<kUsing>();
        registerNoted<kAfter>();
        registerNoted<kClick>();
        // The inner lambda owns a copy of its word and takes any pointer, so it serves both Tool
        // and LogicData callbacks.
        const auto note = [](std::string word) { return [word](auto*) { diary += word + " "; }; };
        // `allowed` is read at each call, so "refuse" in a script affects the touches that follow
        // it.
        manager()->setTouchToolCallback([this](Tool*) { return allowed; });
        manager()->setToolBeginCallback(note("toolBegin"));
        manager()->setToolMoveCallback(note("toolMove"));
        manager()->setToolEndCallback(note("toolEnd"));
        manager()->setToolClickCallback(note("toolClick"));
        manager()->setToolNotUseCallback(note("toolNotUse"));
        auto& events = engine::CustomEvents::instance();
        for (const auto event : {kLogicBeginEvent, kLogicMoveEvent, kLogicDoneEvent, kLogicClickEvent})
            events.listen<LogicData>(scene(), event, note(std::string(event)));
        events.listen<Tool>(scene(), kCancelCurrentToolEvent, note("cancel"));
    }

    // Drops the final space and empties the diary, so the next read returns only newer words:
    // "toolBegin Using* " is read as "toolBegin Using*".
    static std::string readDiary() {
        if (!diary.empty()) diary.pop_back();
        return std::exchange(diary, {});
    }

    // Plays words such as "down 100 100 by 0 11 hold up".
    void play(const std::string& script) {
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            engine::Vec2 point;
            if (word == "down" || word == "by") words >> point.x >> point.y;
            if (word == "down") down(finger = point);
            if (word == "by") move(finger += point);
            if (word == "up") up(finger);
            if (word == "cancel") engine::Input::instance().cancelTouches();
            if (word == "hold") wait(0.35f);
            if (word == "refuse" || word == "allow") allowed = word == "allow";
        }
    }

    bool allowed = true;
    engine::Vec2 finger{0, 0};

private:
    template <const char* Word>
    static void registerNoted() {
        RuntimeFactory::getInstance()->registRuntime<NotedEffect<Word>>(Word);
    }
};
