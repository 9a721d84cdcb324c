/*
 * Builds the building shop's stall as a UI template. Shop puts together a tab and a scrolling page
 * for each department, one inactive item to serve as the pattern for the goods, and the awning. A
 * department's Type ties its parts together: it names the tab and the page, becomes the tab's Tag
 * and sets the tab's height on the stall. Three panel depths stack the stall, the pages and the
 * awning, so that scrolled goods pass over the first and under the last.
 */
#include "content/kit/Layout.h"
#include "content/world/editor/Editor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tweeners.h"
#include "toolkit/touch/DragObject.h"
#include "toolkit/widgets/CheckBox.h"
#include "world/building/shop/BuildingShop.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr int kShopDepth = 5;
constexpr int kPageDepth = 6;
constexpr int kAwningDepth = 7;

/// The stall runs off the left and the bottom of the screen, and ends below the back button.
constexpr float kStallWidth = BuildingShop::c_closed_offset_x;
constexpr float kStallHeight = 590;
constexpr float kOverhang = 40;
constexpr Vector2 kWindow{206, 566};
// The middle of the window: 206 wide about 104, it runs from 1 to 207.
constexpr float kShelfX = 104;
/// Keeps the first item clear of the awning.
constexpr float kPagePadding = 26;
constexpr Vector2 kTile{192, 120};
constexpr Vector2 kTabSize{132, 108};
constexpr float kTabSpacing = 116;
constexpr float kTopTabY = 468;

struct Department {
    // Counts from 1 without gaps, because AddTab turns it into a row: types 1 to 4 sit at heights
    // 468, 352, 236 and 120.
    int Type;
    const char* Pictogram;
    Color Paint;
};

constexpr Department kDepartments[] = {{1, "ShopHouses", kRose},
                                       {2, "ShopStalls", kGold},
                                       {3, "ShopOrnaments", kCornflower},
                                       {4, "ShopFences", kTeal}};

/// A tab that sticks out of the stall by `reach`.
Button* AddTabFace(SceneNode* tab, std::string name, const Department& department, const Color& color,
                   float reach) {
    // Setting the centre half a width inside `reach` puts the right edge exactly there: a reach of
    // 124 gives a centre at 58 and edges at -8 and 124.
    Sprite* face = AddPicture(tab, std::move(name), TileSkin(kTabSize, color), {reach - kTabSize.x / 2, 0});
    AddIcon(face->Node(), department.Pictogram, {14, 4}, 78);
    Button* button = MakeButton(face);
    // The shop makes the sound.
    button->Sound.clear();
    return button;
}

SceneNode* AddPage(SceneNode* pages, int type) {
    // The page's origin is the centre of its first item, whose slot then ends 26 below the
    // window's top, at 540.
    const float firstItemY = kWindow.y - kPagePadding - BuildingShop::kItemSpacing / 2;
    SceneNode* page =
        AddGroup(pages, "Page_" + std::to_string(type), {kShelfX - BuildingShop::kItemX, firstItemY});
    auto* window = page->Add<Panel>();
    window->SetDepth(kPageDepth);
    // The clip is in the page's own coordinates, so the page's offset is taken off again. On the
    // stall the window spans heights 0 to 566 whatever the item spacing is.
    window->ClipTo(kWindow, {BuildingShop::kItemX, kWindow.y / 2 - firstItemY});
    window->SetAlpha(0);
    page->Add<ScrollView>()->Padding = kPagePadding;
    page->SetActive(false);
    return page;
}

void AddTab(SceneNode* tabs, SceneNode* pages, const Department& department) {
    // The node is the hinge on which the tab swings out from behind the stall.
    SceneNode* node = AddGroup(tabs, "Type_" + std::to_string(department.Type),
                               {kStallWidth - 10, kTopTabY - kTabSpacing * (department.Type - 1)});
    auto* tab = node->Add<CheckBox>();
    tab->Tag = department.Type;
    tab->TargetPage = AddPage(pages, department.Type);
    tab->UnSelectedButton = AddTabFace(node, "Closed", department, Lighter(department.Paint, 0.3f), 108);
    tab->SelectedButton = AddTabFace(node, "Chosen", department, department.Paint, 124);
    // Both faces sit on the same hinge, so one must be hidden. Starting with "Closed" matches the
    // pages, which start inactive.
    tab->SelectedButton->Node()->SetActive(false);
}

void AddBuildingIcon(SceneNode* item) {
    constexpr Vector2 kAt{-32, 4};
    SceneNode* icon = AddPicture(item, "BuildingIcon", "", kAt, Vector2(128))->Node();
    // Any spot of the tile takes hold of it.
    auto* grip = icon->Add<BoxCollider>();
    // The collider hangs on the icon, which is off centre; minus kAt, {32, -4}, brings it back to
    // the middle of the tile.
    grip->SetCenter({-kAt, 0});
    grip->SetSize({kWindow.x, BuildingShop::kItemSpacing, 0});
    icon->Add<ScrollDragArea>();
    auto* drag = icon->Add<DragObject>();
    drag->IsSmoothMove = true;
    drag->TouchEffectPositionBy = {6, 4, 0};
    drag->TouchEffectRotationBy = {0, 0, -6};
}

/// A tag on the tile's lower right corner; gives its label.
Label* AddTag(SceneNode* item, std::string name, std::string labelName, const std::string& pictogram) {
    SceneNode* tag = AddPicture(item, std::move(name), "ShopTag", {46, -37})->Node();
    AddIcon(tag, pictogram, {-27, 1}, 32);
    Label* label = AddText(tag, std::move(labelName), "", {15, 1}, {54, 32}, 28);
    label->MaxLines = 1;
    return label;
}

/// Slides the node to the right and back, over and over: the way that a building leaves the shop.
void Beckon(SceneNode* node, float distance) {
    auto* slide = node->Add<PositionTweener>();
    // Read once, here, so the node must already be in place. For {56, 20} and a distance of 9, x
    // swings between 56 and 65.
    slide->From = node->LocalPosition();
    slide->To = slide->From + kRight * distance;
    slide->Duration = 0.55f;
    slide->Curve = Ease::InOutSine;
    slide->Repeat = Tweener::Style::PingPong;
}

void AddItemTemplate(SceneNode* shop) {
    SceneNode* item = AddGroup(shop, "BuildingItemTemplate");
    AddPicture(item, "Tile", "ShopTile", {}, kTile);
    Beckon(AddPicture(item, "Way", "ShopWay", {56, 20})->Node(), 9);
    AddBuildingIcon(item);
    // AddTag gives this tag and the next the same spot, so they would cover each other if shown
    // together.
    AddTag(item, "GemBox", "GemNum", "IconGem");
    AddTag(item, "Level", "LevelLab", "IconStar");
    AddPicture(item, "Lock", "IconLock", {58, -26}, Vector2(56));
    AddNewBadge(item, "New", {-68, 34}, 52)->Add<Widget>()->SetSize(Vector2(52));

    Sprite* hint = AddPicture(item, "DragHint", "IconArrowRight", {56, 20}, Vector2(66));
    // Starts fully clear. It has the place and the swing of "Way", and its depth of 2 lifts it
    // above the tile's other pictures.
    hint->SetTint(kGold.WithAlpha(0));
    hint->SetDepth(2);
    Beckon(hint->Node(), 9);
    item->SetActive(false);
}

void Shop(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kShopDepth);
    SceneNode* tabs = AddGroup(&root, "Tabs");
    const Vector2 stall = Vector2(kStallWidth, kStallHeight) + kOverhang;
    // The overhang is added to the size and taken off the position, so the left and bottom edges
    // lie at -40 while the top stays at 590 and the right at kStallWidth.
    AddPicture(&root, "Stall", PatchSkin(stall, kBlush), stall / 2.0f - kOverhang)->AddFollowingCollider();
    SceneNode* pages = AddGroup(&root, "Pages");
    for (const Department& department : kDepartments) AddTab(tabs, pages, department);
    AddItemTemplate(&root);
    AddPicture(AddLayer(&root, "Roof", kAwningDepth), "Awning", "ShopAwning",
               {kStallWidth / 2 - 12, kStallHeight - 14})
        ->AddFollowingCollider();
}

}  // namespace

void RegisterBuildingShop() {
    Resources::RegisterTemplate(BuildingShop::kTemplate, Shop);
}

}  // namespace fw::content
