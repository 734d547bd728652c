// The yes/no dialog, of which at most one is open. Its panel pops in; after an answer it flies back
// to its anchor, the answer's action runs, and the dialog removes itself.
#pragma once

#include "ui/StudioLayer.h"

class PopDialog : public StudioLayer {
public:
    using Answer = std::function<void()>;

    // Dropped while a dialog is open. An empty file name stands for the plain question.
    static void showInNode(engine::Node* parent, const std::string& animation, Answer yes,
                           engine::Node* anchorNode = nullptr, Answer no = {}, const std::string& file = {});
    // Closes the open dialog at once, without an answer.
    static void clearDialog();

    static PopDialog* create(const std::string& file, engine::Node* anchorNode) {
        return engine::create<PopDialog>(file, anchorNode);
    }
    virtual bool init(const std::string& file, engine::Node* anchorNode);

    void setYesBtnCall(Answer action) { yesBtnCall = std::move(action); }
    void setNoBtnCall(Answer action) { noBtnCall = std::move(action); }
    void dialogShow(const std::string& animation);
    void dialogClose(bool yes);

    void onButtonClick(engine::Widget* sender, engine::TouchPhase type) override;
    bool onBackKeyDown() override { return false; }

protected:
    void onExit() override;

private:
    static inline engine::Weak<PopDialog> m_pPopDialog;

    engine::Vec2 closeTarget;  // In world space.
    engine::Ref<engine::Node> panel;
    Answer yesBtnCall;
    Answer noBtnCall;
    bool closing = false;
};
