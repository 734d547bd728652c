// An invisible marker for screens that the banner ad must not cover.
// The banner is hidden while at least one marker is on stage, and comes back when the last one leaves.
#pragma once

#include "engine/scene/Node.h"

class NoBannerNode : public engine::Node {
public:
    static NoBannerNode* create() { return engine::make<NoBannerNode>(); }
    static void updateBannerVisibility();

protected:
    void onEnter() override;
    void onExit() override;

private:
    static inline int _iBannerCount = 0;
};
