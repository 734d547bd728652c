// The sunshine counter: the balance beside a sun, and the place where its changes show. Earned sunshine flies in,
// gains and payments float up as text, and the first tap of a two-tap purchase asks for the second.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "ui/StudioLayer.h"

class CoinLayer : public StudioLayer {
public:
    static CoinLayer* create(const std::string& csbPath) { return engine::create<CoinLayer>(csbPath); }
    virtual bool init(const std::string& csbPath);

    // Where sunshine flies to. Null without a layout.
    engine::Node* sunIcon() const { return findView("star"); }
    // Shows the balance anew. Whoever changes it calls this.
    void updateUI();
    // Flies a sun in from a point of the counter, and credits the amount when it has arrived, a second later.
    void addCoinWithAction(int amount, engine::Vec2 from);

    // These three take points of the running scene.
    void showText(int n, engine::Vec2 pos, engine::Vec2 anchor, engine::HAlign h, engine::VAlign v);
    // Does nothing when the balance does not cover the price, whose sign does not matter.
    void showConfirmImageOrGoShop(int price, engine::Vec2 pos, engine::Vec2 anchor);
    void showClickTipAnimation(engine::Vec2 pos);
    bool isShowingConfirmImage() const { return showingConfirmImage; }

    void uiClick(engine::Widget* sender, engine::TouchPhase type);

private:
    void showBalance();
    void recordFlyTarget();
    void credit(int amount);

    engine::Weak<engine::AtlasNumber> coinLabel;
    engine::Vec2 flyTarget;  // The centre of the sun icon, known once the counter has slid in.
    bool showingConfirmImage = false;
};
