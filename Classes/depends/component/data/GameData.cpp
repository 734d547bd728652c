/*
 * Fills the outfit tables from a CSV file and puts outfits on either kind of model. Each cell goes
 * into both the current and the default outfit, and later changes to the current one leave the
 * default alone. Dressing runs from changedByIndexData through the changeClothes variants to
 * dress, which pairs each part with its picture by the rules in clothes.
 */
#include "depends/component/data/GameData.h"

#include "data/CSVParse.h"
#include "data/Decimal.h"
#include "depends/component/data/ClothesRule.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kNoModel = "没有初始化dress界面的模特...";

// Looks up without inserting, so it works on const maps; a missing key gives 0 for a number and an
// empty map for an outfit.
template <class Map>
typename Map::mapped_type valueOrZero(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <class Model>
void dress(Model& model, const std::string& type, long index, const GameData::RootOfType& rootOf, bool hideMissing) {
    for (int number = 1; auto* part : clothes::partsOf(model, type)) {
        // The number advances for every part, with or without a picture, so that part 3 still gets
        // picture 3 when picture 2 is missing.
        if (Texture* picture = clothes::loadPicture(rootOf(type), type, index, number++))
            clothes::putOn(*part, picture);
        else if (hideMissing)
            clothes::takeOff(*part);
    }
    // Comes after the loop, once the new pictures have taken the place of the old ones on the
    // parts.
    TextureCache::instance().removeUnused();
}

void logWorn(const std::string& type, long index) {
    logDebug("已经存在的位置信息：%s   -   %ld", type.c_str(), index);
}

}  // namespace

void GameData::initConfig(const std::string& path) {
    // csvParse appends to the names, so a second load would list each type twice without this. If
    // the file fails to load, the names stay empty but the outfits remain.
    typeNames.clear();
    const Ref<CSVParse> parser = CSVParse::createKeyed(path, "modelId");
    if (!parser) return logError("csv file has some problems.");
    csvParse(parser);
}

void GameData::csvParse(const CSVParse* parser) {
    clearIndexData();
    // Row 0 holds the type names from column 1 on, and the first empty cell ends them.
    for (unsigned column = 1; *parser->getData(0, column); ++column) typeNames.emplace_back(parser->getData(0, column));
    for (unsigned row = 1; row < parser->getRows(); ++row) {
        const int modelId = leadingInt(parser->getDatas(row, "modelId"));
        for (const std::string& type : typeNames) {
            const long index = leadingInt64(parser->getDatas(row, type));
            insertIndexData(modelId, type, index);
            insertDefaultIndexData(modelId, type, index);
        }
    }
}

long GameData::getIndexByType(const std::string& type) const {
    return valueOrZero(getCurModelIndexMap(), type);
}

GameData::Outfit GameData::getDefaultIndexMapByModelID(int modelId) const {
    // Reads the current map, so what insertIndexData changed shows up here. The result is a copy;
    // editing it changes no outfit.
    return valueOrZero(currentIndexMap, modelId);
}

int GameData::getMFinishedStar(MType module) const {
    return valueOrZero(finishedStars, module);
}

void GameData::changeClothes(Armature* model, const std::string& type, long index, const RootOfType& rootOf,
                             bool hideMissing) const {
    if (expect(model, kNoModel)) dress(*model, type, index, rootOf, hideMissing);
}

void GameData::changeClothesWithSpine(Skeleton* model, const std::string& type, long index, const RootOfType& rootOf,
                                      bool hideMissing) const {
    if (expect(model, kNoModel)) dress(*model, type, index, rootOf, hideMissing);
}

void GameData::changedByIndexData(Armature* model, const RootOfType& rootOf) const {
    // Walks a copy of the outfit, in the alphabetical order of the types. Missing pictures hide
    // their parts, so nothing of the previous outfit stays visible on them.
    for (const auto& [type, index] : getCurModelIndexMap()) {
        logWorn(type, index);
        changeClothes(model, type, index, rootOf, true);
    }
}

void GameData::changedByIndexData(Skeleton* model, const RootOfType& rootOf) const {
    for (const auto& [type, index] : getCurModelIndexMap()) {
        logWorn(type, index);
        logDebug("=================>:TYPE:%s - IDX:%ld", type.c_str(), index);
        changeClothesWithSpine(model, type, index, rootOf, true);
    }
}

void GameData::setClothesShader(Skeleton*, const std::string&, const char*, const char*) const {
    TextureCache::instance().removeUnused();
}
