/*
 * Keeps one count for all markers and sends the banner state it implies to RKAdsManager after each
 * change.
 */
#include "depends/rklibrary/NoBannerNode.h"

#include "depends/rklibrary/RKAdsManager.h"

void NoBannerNode::updateBannerVisibility() {
    const bool visible = _iBannerCount <= 0;
    RKAdsManager::getInstance()->setBannerVisibility(visible);
    if (visible) RKAdsManager::getInstance()->showBannerAds();
}

void NoBannerNode::onEnter() {
    ++_iBannerCount;
    updateBannerVisibility();
}

void NoBannerNode::onExit() {
    // With two markers on stage, the first exit leaves 1 and the banner stays hidden.
    --_iBannerCount;
    updateBannerVisibility();
}
