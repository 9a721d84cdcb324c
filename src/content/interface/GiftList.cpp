/*
 * Builds the level gifts popup and the row templates that go into it. The popup holds the level
 * progress above and a clipped list that scrolls sideways below, and it starts without rows. Gem
 * rows and item rows share a card and a lock and differ in the picture between them. Dress and
 * building gifts use the same item row.
 */
#include "content/interface/Interface.h"
#include "content/interface/Treasures.h"
#include "content/interface/Trimmings.h"
#include "content/interface/WorldCover.h"
#include "content/kit/Icons.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"

namespace fw::content {
namespace {

using namespace kit;

/// The height at which the list puts its rows.
constexpr float kRowY = -112;
// Both kinds of row measure their picture from here: the item's icon lands at 22 - 36 = -14, level
// with the lock.
constexpr Vector2 kPictureAt{0, 22};

void AddProgress(SceneNode* content) {
    AddPonyMedal(content, "PonyIcon", {-290, 132}, 140);
    // The bar comes with a part called "Foreground", which is found by that name and then renamed,
    // so the lookup has to come first.
    AddBar(content, "Experience", {40, 130}, {480, 56})->Node()->FindChild("Foreground")->SetName("Value");
    AddLabel(content, "ExpDes", "", {40, 132}, {300, 44}, 32);
    AddIcon(content, "IconStar", {-190, 134}, 76);
    // This and the crown lie on the same spot, so they cover each other unless one is hidden.
    AddPicture(content, "NextLevel", "IconGift", {296, 138});
    AddPicture(content, "MaxLevel", "IconCrown", {296, 138});
}

void BuildList(SceneNode& root) {
    const Vector2 size(900, 620);
    const Vector2 window(780, 280);
    root.Add<UiRoot>();
    SceneNode* content = AddPopupFrame(root, size, Words("Level Gifts", "升级礼物"));
    content->SetLocalPosition({0, -14, 0});
    // Less the scalloped edge.
    CoverWorld(content, size - 40.0f);
    AddProgress(content);

    const Vector2 middle(0, -102);
    Sprite* shelf =
        AddPicture(content, "Shelf", WellSkin(window + Vector2(8, 14), Lighter(kLilac, 0.4f)), middle);
    // The shelf takes the touches for the whole window, so the list can also be dragged by the
    // gaps between its cards.
    shelf->AddFollowingCollider();
    SceneNode* list = AddLayer(content, "GiftBox", kPopupDepth + 1);
    // Shifts the list by -102 + 112 = 10, so that a row at kRowY within it lands on the middle of
    // the shelf. The clip window is centred on kRowY for the same reason, as it is given in the
    // list's own space.
    list->SetLocalPosition({0, middle.y - kRowY, 0});
    list->Get<Panel>()->ClipTo(window, {0, kRowY});
    auto* view = list->Add<ScrollView>();
    view->Direction = ScrollView::Movement::Horizontal;
    view->Padding = 14;
    shelf->Node()->Add<ScrollDragArea>()->View = view;
    AddCloseButton(content, "Close", size);
}

/// A card that shows its level and a lock until it is reached, and then a tick.
void AddRowCard(SceneNode& root) {
    // At 250 high the card leaves 15 free above and below within the window of 280.
    AddPicture(&root, "Card", PatchSkin({144, 250}, kCream));
    SceneNode* level = AddPicture(&root, "Level", CandySkin({108, 46}, kViolet), {0, 94})->Node();
    AddLabel(level, "LevelLab", "", {0, 2}, {88, 34}, 26)->MaxLines = 1;
    // Sits on the same place as the level tag.
    AddPicture(&root, "Get", "Btn_Ok", {0, 94}, Vector2(56));
}

void AddRowLock(SceneNode& root) {
    AddPicture(&root, "UnOpen", "IconLock", {40, -14}, Vector2(46));
}

/// Gives each part a depth of its own, so that the like parts of all rows are drawn together.
void LayerParts(SceneNode& root) {
    // Has to run after all parts are added, since a later one would get no number. Rows of one
    // kind add their parts in the same order, so a like part gets the same depth in each.
    int depth = 0;
    for (Widget* part : root.GetAllInChildren<Widget>()) part->SetDepth(depth++);
}

void BuildItemRow(SceneNode& root) {
    AddRowCard(root);
    AddPicture(&root, "Icon", "", kPictureAt - Vector2(0, 36), Vector2(128));
    AddRowLock(root);
    LayerParts(root);
}

void BuildGemRow(SceneNode& root) {
    AddRowCard(root);
    AddPicture(&root, "CoinBox_Open", "ChestOpen", kPictureAt - Vector2(0, 14));
    AddPicture(&root, "CoinBox_Close", "ChestShut", kPictureAt - Vector2(0, 8), Vector2(108));
    AddRowLock(root);
    AddIcon(&root, "IconGem", {-38, -80}, 40);
    AddLabel(&root, "GemCount", "", {20, -79}, {76, 44}, 32)->MaxLines = 1;
    LayerParts(root);
}

}  // namespace

void RegisterGiftList() {
    const std::string folder = "UI/Game/NodeTemplates/Main/";
    Resources::RegisterTemplate(folder + "LevelRewardsPopup", BuildList);
    Resources::RegisterTemplate(folder + "LevelGiftCoin", BuildGemRow);
    Resources::RegisterTemplate(folder + "LevelGiftDress", BuildItemRow);
    Resources::RegisterTemplate(folder + "LevelGiftBuilding", BuildItemRow);
    for (const bool isOpen : {false, true}) {
        // The lambda keeps its own copy of isOpen, as each icon needs its value after the loop has
        // moved on.
        RegisterIcon(isOpen ? "ChestOpen" : "ChestShut", Vector2(120),
                     [isOpen](SceneNode& parent) { BuildStillChest(parent, isOpen); }, {.Yaw = 22});
    }
}

}  // namespace fw::content
