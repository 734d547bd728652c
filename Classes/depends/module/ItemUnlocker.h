// What stands between a tap on a grid item and putting it on: its lock. A video lock starts a rewarded video;
// a sunshine price is paid by a second tap on the same item. Indexes count from 1.
#pragma once

#include "depends/component/gridview/IRCAdapter.h"
#include "depends/rklibrary/RKRewardManager.h"
#include "ui/CoinLayer.h"

// An adapter with the game's lock badges, and the chosen mark under the icon.
IRCAdapter* createItemAdapter(GridView* grid, const std::string& chosenMark = "ui/public/icon_select.png");
// Moves the chosen mark to the item that she wears of the adapter's category, if she wears one.
void chooseWornItem(IRCAdapter& adapter);

enum class DuringVideo { MusicPlays, MusicPauses };
// Asks for the item's video after the delay. A further request within it takes its place, so that a double tap
// plays one video.
void requestVideo(const std::string& category, long index, float delay, DuringVideo music);
// Unlocks what a watched video was for, and answers whether it did. Apologises for one that failed or was skipped.
bool unlockFromVideo(const RewardData& result);

// Made on the spot, for one tap: `if (!ItemUnlocker{*grid, *adapter, *uiLayer, 0.25f}.tap(index, *counter)) return;`
struct ItemUnlocker {
    GridView& grid;
    IRCAdapter& adapter;
    engine::Node& sparkleLayer;
    float videoDelay;

    // Answers whether the item can be put on now: it was free, or this tap has bought it.
    bool tap(long index, CoinLayer& counter) const;
    // The result comes later, as "reward_played_callback". Without a network there is only the sparkle.
    void offerVideo(long index) const;
    // Pays the item's price if the balance covers it, and answers whether it did. The counter, which may be null,
    // floats the amount up from the item, held at `textAnchor`.
    bool buy(long index, CoinLayer* counter, engine::Vec2 textAnchor) const;

private:
    int priceOf(long index) const;
    void askForSecondTap(long index, CoinLayer& counter) const;
    void sparkleAt(long index) const;
};
