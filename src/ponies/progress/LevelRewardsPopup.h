#pragma once

#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

/// The list of a pony's level gifts.
///
/// The template "UI/Game/NodeTemplates/Main/LevelRewardsPopup" is made without a parent, so it brings a UI
/// root of its own. It holds the Button "Close", the Sprites "PonyIcon" and "Value" (filled), the Label
/// "ExpDes", the nodes "MaxLevel" and "NextLevel", and the ScrollView "GiftBox", in which level n gets a row
/// at (152 * (n - 1) - 100, -112).
class LevelRewardsPopup : public PopupBoxBase {
public:
    /// Null when the template is missing.
    static LevelRewardsPopup* Popup(int ponyKey);

    void OnClickClose() { Hide({}, true); }
    void OnButtonClick(const std::string& name) override;

    int PonyKey = 1001;

protected:
    void SuperStart() override;

private:
    void ShowProgress();
    void ListGifts();
};

/// A row of that list. Its template, in the same folder, holds "Get" (shown once the level is reached),
/// "UnOpen" and "Level" (until then) and the Label "LevelLab".
class LevelRewardsRow : public Component {
public:
    int Level = 0;
    /// The pony has reached the level.
    bool IsOpen = false;

protected:
    void Start() override;
};

/// "LevelGiftBuilding" or "LevelGiftDress", with the Sprite "Icon".
class LevelRewardsItem : public LevelRewardsRow {
public:
    enum class ItemType { Building, Dress };

    static LevelRewardsItem* Generate(SceneNode* parent, int itemKey, ItemType type, int level, bool isOpen);

    int ItemKey = 0;
    ItemType Type = ItemType::Building;

private:
    void Start() override;
};

/// "LevelGiftCoin", with the Label "GemCount" and the pictures "CoinBox_Open" and "CoinBox_Close".
class LevelRewardsGem : public LevelRewardsRow {
public:
    static LevelRewardsGem* Generate(SceneNode* parent, int count, int level, bool isOpen);

    int GemCount = 0;

private:
    void Start() override;
};

}  // namespace fw
