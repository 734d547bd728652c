// A row of the suit table: an item of the category "suit", with its name and the way it is obtained.
// A suit is a whole outfit of eight components.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/CSVData.h"
#include "data/Decimal.h"

inline constexpr const char* kSuitCategory = "suit";
// In the order in which a gift suit's components are given.
inline constexpr std::array<std::string_view, 8> kSuitComponentNames{"hair",     "headwear", "earrings", "necklace",
                                                                     "bracelet", "handbag",  "shoes",    "dress"};

class SuitInfo : public CSVItem {
public:
    // A suit of any other kind is never owned.
    enum ObtainType : int { OBTAIN_GIFT = 0, OBTAIN_SUNSHINE = 2, OBTAIN_FLOWER_LEVEL = 3 };

    using CSVItem::CSVItem;

    ObtainType itemObtainType() const { return static_cast<ObtainType>(leadingInt(getObtainType())); }

    std::string getName() const { return getData("suitName"); }
    void setName(std::string name) { insertData("suitName", std::move(name)); }
    std::string getAssociateFlowerID() const { return getData("associateFlowerID"); }
    void setAssociateFlowerID(std::string id) { insertData("associateFlowerID", std::move(id)); }
    std::string getObtainType() const { return getData("obtainType"); }
    void setObtainType(std::string obtainType) { insertData("obtainType", std::move(obtainType)); }
    // What the player is told about getting the suit, and the picture shown with it.
    std::string getObtainWay() const { return getData("suitObtainWay"); }
    void setObtainWay(std::string obtainWay) { insertData("suitObtainWay", std::move(obtainWay)); }
    std::string getApproachIconFile() const { return getData("approachIconFile"); }
    void setApproachIconFile(std::string file) { insertData("approachIconFile", std::move(file)); }
};
