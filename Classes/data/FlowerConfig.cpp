#include "data/FlowerConfig.h"

#include <algorithm>
#include <cinttypes>

#include "data/Decimal.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* filename = "content/floriculture/flower_level_data.csv";
constexpr const char* nomal_cfg_name = "content/floriculture/flower_normal_data.csv";

constexpr const char* kLevelKey = "LEVEL_KEY_";
constexpr const char* kActivationKey = "ACTIVE_KEY_";
constexpr const char* kWateredKey = "WATERED_KEY_";
constexpr const char* kPaidKey = "SUNSHINE_KEY_";

std::string keyOf(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

Ref<CSVParse> tableOrEmpty(const char* path) {
    const auto table = CSVParse::createKeyed(path, "id");
    return table ? table : makeRef<CSVParse>();
}

}  // namespace

int FlowerInfo::storedLevel(int id) {
    const int level = Store::instance().readInt(keyOf(kLevelKey, id), kFlowerSeedLevel);
    return level >= kFlowerSeedLevel && level <= kFlowerBloomLevel ? level : kFlowerSeedLevel;
}

void FlowerInfo::initData(const CSVParse* levelTable, int flowerId) {
    id = flowerId;
    level = storedLevel(id);

    // The cell is "seconds,price"; without a comma the whole of it is both.
    const std::string cell = levelTable->getData(id, level);
    const std::size_t comma = cell.find(',');
    const std::string time = cell.substr(0, comma);
    const std::string price = comma == std::string::npos ? cell : cell.substr(comma + 1);
    logDebug("for test-----> time : %s  item: %s   s_sunshine : %s", time.c_str(), cell.c_str(), price.c_str());
    // A cell that a damaged table lacks would read as no time and no price.
    levelKnown = !cell.empty();
    updateTime = leadingInt64(time);
    sunshinePrice = leadingInt(price);

    const Store& store = Store::instance();
    activationTime = leadingInt64(store.readString(keyOf(kActivationKey, id), "0"));
    watered = store.readBool(keyOf(kWateredKey, id));
    gainedSunshine = levelKnown && (sunshinePrice == 0 || store.readBool(keyOf(kPaidKey, id)));
}

void FlowerInfo::updateLevel(int newLevel) {
    level = newLevel;
    Store::instance().setInt(keyOf(kLevelKey, id), level);
    Store::instance().flush();
}

void FlowerInfo::updateActivationTime(std::int64_t seconds) {
    activationTime = seconds;
    Store::instance().setString(keyOf(kActivationKey, id), std::to_string(seconds));
    Store::instance().flush();
}

void FlowerInfo::updateWaterStatus(bool isWatered) {
    watered = isWatered;
    Store::instance().setBool(keyOf(kWateredKey, id), watered);
    Store::instance().flush();
}

void FlowerInfo::updatesunshineStatus(bool isPaid) {
    gainedSunshine = isPaid;
    Store::instance().setBool(keyOf(kPaidKey, id), gainedSunshine);
    Store::instance().flush();
}

std::int64_t FlowerInfo::getLeftUpgradeTime() const {
    if (updateTime == 0) return 0;
    logDebug("----->action time %" PRId64, activationTime);
    // A timer started while the clock stood ahead has not run yet, and has no more than the whole time to go.
    const std::int64_t grown = activationTime >= 1 ? std::max<std::int64_t>(wallClockSeconds() - activationTime, 0) : 0;
    return updateTime - grown;
}

bool FlowerInfo::shouldTipWater() const {
    if (level <= kFlowerSeedLevel || level >= kFlowerBloomLevel || !levelKnown) return false;
    return getLeftUpgradeTime() < 0 ? watered : !watered;
}

void FlowerNormalInfo::initData(const CSVParse* normalTable, int flowerId) {
    id = flowerId;
    const std::string price = normalTable->getDatas(id, "coin");
    coin = leadingInt(price);
    forSale = !price.empty();
    name = normalTable->getDatas(id, "name");
    description = normalTable->getDatas(id, "desc");
    suitDescription = normalTable->getDatas(id, "get_suit_desc");
}

FlowerConfig::FlowerConfig() : levelTable(tableOrEmpty(filename)), normalTable(tableOrEmpty(nomal_cfg_name)) {}

std::unique_ptr<FlowerInfo> FlowerConfig::getInfo(int id) const {
    auto info = std::make_unique<FlowerInfo>();
    info->initData(levelTable, id);
    return info;
}

std::unique_ptr<FlowerNormalInfo> FlowerConfig::getNormalInfo(int id) const {
    auto info = std::make_unique<FlowerNormalInfo>();
    info->initData(normalTable, id);
    return info;
}
