// Which of the home decorations, numbered 1 to 61, the player owns or has won as a prize.
// The first five are granted at start-up.
#pragma once

#include <vector>

#include "data/SingleTon.h"

class HomeDecoManager : public SingleTon<HomeDecoManager> {
public:
    using Ids = std::vector<int>;

    // Called once, at start-up.
    void initData();
    // Awards one of the decorations that are not owned. It counts as owned for this run, and as won for good.
    void pkWinRandomIcon();

    // Owned, not owned, and won.
    Ids getExistHomeDecoIdx() const { return existHomeDecoIdx; }
    void setExistHomeDecoIdx(Ids ids) { existHomeDecoIdx = std::move(ids); }
    Ids getNotExistHomeDecoIdx() const { return notExistHomeDecoIdx; }
    void setNotExistHomeDecoIdx(Ids ids) { notExistHomeDecoIdx = std::move(ids); }
    Ids getLeastHomeDecoIdx() const { return leastHomeDecoIdx; }
    void setLeastHomeDecoIdx(Ids ids) { leastHomeDecoIdx = std::move(ids); }
    // The last prize, and all the prizes of this run.
    int gethdIndex() const { return hdIndex; }
    void sethdIndex(int id) { hdIndex = id; }
    Ids getvHdIndex() const { return vHdIndex; }
    void setvHdIndex(Ids ids) { vHdIndex = std::move(ids); }

private:
    static constexpr int kLastGranted = 5;

    Ids existHomeDecoIdx;
    Ids notExistHomeDecoIdx;
    Ids leastHomeDecoIdx;
    int hdIndex = kLastGranted;
    Ids vHdIndex;
};
