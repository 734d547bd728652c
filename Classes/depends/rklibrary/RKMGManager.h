// Cross-promotion: the more-games page and icon of the store channel, and more-games buttons and pages by type.
// What they show is up to the Java side.
#pragma once

#include "engine/core/Object.h"

class RKMGManager {
public:
    // Codes that only the Java side interprets.
    enum class MGType : int {};
    enum class ShownType : int {};

    static RKMGManager* getInstance() { return &engine::immortal<RKMGManager>(); }

    void showMoreGameDorva();
    void showMoreIconDorva(int x, int y, int width, int height);
    void hideMoreIconDorva();

    void showMoreGameButton(MGType type);
    void hideMoreGameButton(MGType type);
    void showMoreGame(MGType type, ShownType shown);
    void hideMoreGame();
};
