/*
 * Forwards more-games requests to one of two Java bridges and keeps no state of its own.
 */
#include "depends/rklibrary/RKMGManager.h"

#include "depends/rklibrary/MoreGameBridges.h"

void RKMGManager::showMoreGameDorva() {
    QDMoreGameDorvaJNI::getInstance()->showMoreGame();
}

void RKMGManager::showMoreIconDorva(int x, int y, int width, int height) {
    // The bridge takes the size before the position, the reverse of this method's order. All four
    // are ints, so the compiler would not notice a swap: x 10, y 20, width 100, height 50 go out
    // as 100, 50, 10, 20.
    QDMoreGameDorvaJNI::getInstance()->showMoreIcon(width, height, x, y);
}

void RKMGManager::hideMoreIconDorva() {
    QDMoreGameDorvaJNI::getInstance()->hideMoreIcon();
}

void RKMGManager::showMoreGameButton(MGType type) {
    RKMoreGameJNI::getInstance()->showMoreGameButton(static_cast<int>(type));
}

void RKMGManager::hideMoreGameButton(MGType type) {
    RKMoreGameJNI::getInstance()->hideMoreGameButton(static_cast<int>(type));
}

void RKMGManager::showMoreGame(MGType type, ShownType shown) {
    RKMoreGameJNI::getInstance()->showMoreGame(static_cast<int>(type), static_cast<int>(shown));
}

void RKMGManager::hideMoreGame() {
    RKMoreGameJNI::getInstance()->hideMoreGame();
}
