#pragma once

#include <map>
#include <vector>

#include "world/building/shop/BuildingShopItem.h"

namespace fw {

class CheckBox;

/// The panel of things to build, at the left of the editor, with a tab for each type of building.
///
/// Its template holds "BuildingItemTemplate" (see BuildingShopItem) and the CheckBoxes "Type_1" to "Type_4",
/// each with its type as its Tag and a vertical ScrollView as its TargetPage.
class BuildingShop : public Component {
public:
    static constexpr const char* kTemplate = "UI/Game/NodeTemplates/Main/BuildingShop";
    /// How far to the left the panel goes when it is closed, with its tabs still showing, and when hidden.
    static constexpr float c_closed_offset_x = 220;
    static constexpr float c_hide_offset_x = 350;
    /// Where the first item of a page goes, and how far below it each next one.
    static constexpr float kItemX = 12;
    static constexpr float kItemSpacing = 128;

    /// Hidden, under "UI Root/Screen_BottomLeft".
    static BuildingShop* Generate();

    /// Closed, with its tabs swinging in.
    void Show();
    void Hide();
    void Open();
    void Close();
    bool IsOpened() const { return mIsOpened; }
    /// Brings the states of a page's items up to date.
    void RefreshItems(int page);

    /// Only for a building that is available and that the player can afford. The listener takes the gems.
    Event<BuildingShopItem::EventDragOut> OnDragOut;

private:
    void Awake() override;
    void InitBuildingItemTemplate();
    void InitTypeBtn();
    void InitBuildingItem();
    void OnClickTypeBtn(CheckBox* sender);
    void OnDragItemOut(BuildingShopItem* item, int senderID);
    void SlideTo(float offset, float seconds);

    /// Type 4 first.
    std::vector<Handle<CheckBox>> mTypeBtns;
    Handle<SceneNode> mItemTemplate;
    bool mIsOpened = false;
    std::map<int, std::vector<Handle<BuildingShopItem>>> mShopItemMap;
    /// The type last chosen, or -1.
    int mCurrentPage = -1;
};

}  // namespace fw
