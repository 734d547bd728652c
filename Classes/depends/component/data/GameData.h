// What the heroine wears, shared by the make-up, dress-up and preview screens, and the objects that travel between
// them. It also puts an outfit on a model (see ClothesRule.h). Nothing of it is saved.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/SingleTon.h"
#include "engine/rig/Armature.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/Sprite.h"

class CSVParse;

class GameData : public SingleTon<GameData> {
public:
    enum class MType { Spa, MakeUp, DressUp };

    // The item's index for each clothes type.
    using Outfit = std::map<std::string, long>;
    // The folder that holds a clothes type's folder.
    using RootOfType = std::function<std::string(const std::string& type)>;

    // Reads the table of default outfits.
    void initConfig(const std::string& path);
    void csvParse(const CSVParse* parser);
    std::vector<std::string> getTypeNames() const { return typeNames; }

    // Outfits

    int getModeId() const { return modeId; }
    void setModeId(int id) { modeId = id; }
    void insertIndexData(int modelId, const std::string& type, long index) { currentIndexMap[modelId][type] = index; }
    void insertIndexData(const std::string& type, long index) { insertIndexData(modeId, type, index); }
    void insertDefaultIndexData(int modelId, const std::string& type, long index) {
        defaultIndexMap[modelId][type] = index;
    }
    // 0 when she wears nothing of the type.
    long getIndexByType(const std::string& type) const;
    Outfit getCurModelIndexMap() const { return getDefaultIndexMapByModelID(modeId); }
    // What the model wears now, which starts as its default.
    Outfit getDefaultIndexMapByModelID(int modelId) const;
    void resetModelIndex(int modelId) { currentIndexMap[modelId] = defaultIndexMap[modelId]; }
    void clearIndexData() { currentIndexMap.clear(); }

    // Dressing. A part for which the item has no picture is hidden, or else keeps what it shows.

    void changeClothes(engine::Armature* model, const std::string& type, long index, const RootOfType& rootOf,
                       bool hideMissing) const;
    void changeClothesWithSpine(engine::Skeleton* model, const std::string& type, long index, const RootOfType& rootOf,
                                bool hideMissing) const;
    // Puts on the whole current outfit.
    void changedByIndexData(engine::Armature* model, const RootOfType& rootOf) const;
    void changedByIndexData(engine::Skeleton* model, const RootOfType& rootOf) const;
    // Slots take no shaders of their own, so this only drops the textures that are no longer in use.
    void setClothesShader(engine::Skeleton* model, const std::string& type, const char* vertex,
                          const char* fragment) const;

    // Between screens

    engine::Skeleton* getDressModel() const { return dressModel; }
    void setDressModel(engine::Skeleton* model) { dressModel = model; }
    engine::Sprite* getMakeUpSprite() const { return makeUpSprite; }
    void setMakeUpSprite(engine::Sprite* sprite) { makeUpSprite = sprite; }
    engine::Sprite* getMakeUpSpriteEyelash() const { return makeUpSpriteEyelash; }
    void setMakeUpSpriteEyelash(engine::Sprite* sprite) { makeUpSpriteEyelash = sprite; }
    void clearMakeUpSprite() { makeUpSprite = makeUpSpriteEyelash = nullptr; }

    int getPkTotalScore() const { return pkTotalScore; }
    void setPkTotalScore(int score) { pkTotalScore = score; }
    void insertMFinishedStar(MType module, int stars) { finishedStars[module] = stars; }
    int getMFinishedStar(MType module) const;
    void clearMFinishedStar() { finishedStars.clear(); }

private:
    engine::Ref<engine::Skeleton> dressModel;
    engine::Ref<engine::Sprite> makeUpSprite;
    engine::Ref<engine::Sprite> makeUpSpriteEyelash;
    int modeId = 1;
    int pkTotalScore = 0;
    std::vector<std::string> typeNames;
    std::map<int, Outfit> currentIndexMap;
    std::map<int, Outfit> defaultIndexMap;
    std::map<MType, int> finishedStars;
};
