// The garden's data: the tables of growth times, prices and texts, and each flower's saved progress.
// Flowers are numbered from 1. A level or a seed that the tables do not price cannot be bought or grown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/CSVParse.h"
#include "data/SingleTon.h"

inline constexpr int kFlowerCount = 10;
inline constexpr int kFlowerSeedLevel = 1;
inline constexpr int kFlowerBloomLevel = 8;

// A flower's progress, with the time and price of the level that it had when the record was made.
// Times are in seconds; every update is saved at once.
class FlowerInfo {
public:
    // The seed's when none has been saved, or one that no flower has.
    static int storedLevel(int id);

    void initData(const CSVParse* levelTable, int flowerId);

    int getLevel() const { return level; }
    // The table gives the level's time and price. Without them the flower stays as it is.
    bool isLevelKnown() const { return levelKnown; }
    // How long the level takes to grow, and its price.
    std::int64_t getUpdateTime() const { return updateTime; }
    int getiUpdateSunshine() const { return sunshinePrice; }
    // When the level began to grow, by the wall clock; 0 before that.
    std::int64_t getActivationTime() const { return activationTime; }
    bool isFlowerWatered() const { return watered; }
    // The price has been paid, or there is none; never for a level that is not known.
    bool isFlowerGainedSunshine() const { return gainedSunshine; }

    void updateLevel(int newLevel);
    void updateActivationTime(std::int64_t seconds);
    void updateWaterStatus(bool isWatered);
    void updatesunshineStatus(bool isPaid);

    // Negative once the time is over.
    std::int64_t getLeftUpgradeTime() const;
    // Whether a growing flower waits for the player: for water, or to be raised a level.
    bool shouldTipWater() const;

private:
    int id = 0;
    int level = kFlowerSeedLevel;
    std::int64_t updateTime = 0;
    int sunshinePrice = 0;
    bool levelKnown = false;
    std::int64_t activationTime = 0;
    bool watered = false;
    bool gainedSunshine = false;
};

// What the garden's dialogs tell about a flower.
class FlowerNormalInfo {
public:
    void initData(const CSVParse* normalTable, int flowerId);

    int getId() const { return id; }
    // The price of unlocking it, which the table may not give.
    int getCoin() const { return coin; }
    bool isForSale() const { return forSale; }
    std::string getName() const { return name; }
    std::string getDescription() const { return description; }
    std::string getSuitDesc() const { return suitDescription; }

private:
    int id = 0;
    int coin = 0;
    bool forSale = false;
    std::string name;
    std::string description;
    std::string suitDescription;
};

class FlowerConfig : public SingleTon<FlowerConfig> {
public:
    FlowerConfig();

    [[nodiscard]] std::unique_ptr<FlowerInfo> getInfo(int id) const;
    [[nodiscard]] std::unique_ptr<FlowerNormalInfo> getNormalInfo(int id) const;
    void releaseInfo(std::unique_ptr<FlowerInfo>& info) const { info.reset(); }

private:
    engine::Ref<CSVParse> levelTable;
    engine::Ref<CSVParse> normalTable;
};
