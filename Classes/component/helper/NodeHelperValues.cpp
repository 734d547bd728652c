// Chance, time and text.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "component/helper/NodeHelper.h"
#include "data/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* kEmptyRange = "最小值大于最大值错误";
constexpr int kZoneHours = 8;

}  // namespace

int NodeHelper::randomI(int min, int max) {
    if (!expect(min <= max, kEmptyRange)) return min;
    return static_cast<int>(min + lrand48() % (std::int64_t{max} - min + 1));
}

float NodeHelper::randomF(float min, float max, int precision) {
    if (!expect(min <= max, kEmptyRange)) return min;
    const auto perUnit = static_cast<float>(std::pow(10, precision));
    const auto steps = static_cast<long>((max - min) * perUnit + 1);
    return (static_cast<float>(lrand48() % steps) + min * perUnit) / perUnit;
}

bool NodeHelper::percentToDo(float fraction) {
    return static_cast<float>(randomI(1, 100)) <= fraction * 100;
}

std::string NodeHelper::randomUUID(bool lowerCase) {
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : id) {
        if (place != '-') place = static_cast<char>(lowerCase ? randomI('a', 'z') : randomI('A', 'Z'));
    }
    return id;
}

std::int64_t NodeHelper::currentTimeMillis() const {
    return wallClockMillis();
}

NodeHelper::kDate NodeHelper::convertToDate(std::int64_t millis, int zoneHours) const {
    using namespace std::chrono;
    const sys_seconds moment{seconds(millis / 1000) + hours(zoneHours)};
    const sys_days midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss time{moment - midnight};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            millis};
}

NodeHelper::kDate NodeHelper::currentTimeDate() const {
    return convertToDate(currentTimeMillis(), kZoneHours);
}

std::string NodeHelper::convertToDateFormat(const kDate& date, const std::string& format) const {
    char text[64] = {};
    std::snprintf(text, sizeof text, format.c_str(), date.year, date.month, date.day, date.hour, date.minute,
                  date.second);
    return text;
}

int NodeHelper::absDay(const kDate& date) const {
    using namespace std::chrono;
    return static_cast<int>((sys_days{year(date.year) / date.month / date.day} - sys_days{year(1) / 1 / 1}).count());
}

bool NodeHelper::isNewDay() {
    const std::time_t now = wallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;

    Store& store = Store::instance();
    const bool sameYear = store.readInt("Year", year) == year;
    const bool sameDay = store.readInt("Day", local.tm_yday) == local.tm_yday;
    store.setInt("Year", year);
    store.setInt("Day", local.tm_yday);
    store.flush();

    if (!sameDay) {
        logDebug("==== New Day !!! ====");
    } else {
        logDebug(sameYear ? "==== Same day, Same year ====" : "==== Same day, New Year, Also a New Day !!! ====");
    }
    return !(sameDay && sameYear);
}

bool NodeHelper::isFirstTimeToDo(const std::string& key) {
    Store& store = Store::instance();
    if (!store.readBool(key, true)) return false;
    store.setBool(key, false);
    store.flush();
    return true;
}

std::vector<std::string> NodeHelper::split(const std::string& text, const std::string& delimiter) const {
    std::vector<std::string> pieces;
    StringHelper::split(text, delimiter, pieces);
    return pieces;
}

std::string NodeHelper::splitEdges(const std::string& text, const std::string& opening,
                                   const std::string& closing) const {
    const std::size_t open = text.find_last_of(opening);
    if (open == std::string::npos) return {};
    const std::size_t close = text.find(closing, open + 1);
    if (close == std::string::npos || close - open < closing.size()) return {};
    return text.substr(open + 1, close - open - closing.size());
}
