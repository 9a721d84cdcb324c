/*
 * Builds the node trees for the dress-up chest and for a single cell of its pages. The chest is
 * driven by kTabs: each entry gets a clipped, scrolling page over the wardrobe card and a tab in
 * the strip on the right, and the tab's CheckBox points at that page. The hue wheel is added
 * before the strap and the card, and that order is what lets it hide behind them. A cell is built
 * apart from the chest and meets it in kCellSize, from which the pages take their clipping width.
 */
#include "content/dress_up/DressUp.h"
#include "content/kit/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "tables/DressupTemplate.h"
#include "toolkit/touch/DragObject.h"
#include "toolkit/widgets/CheckBox.h"

// The chest's origin is the screen's bottom right corner.
namespace fw::content {
namespace {

using namespace kit;

constexpr float kTabPitch = 88;
constexpr float kTabsX = -54;
/// The wardrobe stays below the info box, which reaches this far on a narrow screen.
const Vector2 kWardrobeSize{256, 600};
// With kWardrobeSize the card spans x from -340 to -84 and y from -6 to 594, measured from the
// corner.
const Vector2 kWardrobeCenter{-212, 294};
const Vector2 kCellSize{168, 156};
/// From a page's origin to its cells.
constexpr float kCellsX = -52;
// Leaves 35 units of the 600 high card free above and below a page.
constexpr float kPageHeight = 530;

const Vector2 kWheelCenter{-380, 186};

struct Tab {
    LocationDressUp Place;
    const char* Name;
    const char* Pictogram;
    Color Tone;
};

// The order here is the order of the tabs from top to bottom.
constexpr Tab kTabs[] = {
    {LocationDressUp::Clothes, "Clothes", "IconDress", kViolet},
    {LocationDressUp::Face, "Face", "TabFace", kRose},
    {LocationDressUp::Hair, "Hair", "TabHair", kTeal},
    {LocationDressUp::Leg, "Leg", "TabLegs", kTangerine},
    {LocationDressUp::Hat, "Hat", "IconCrown", kCornflower},
    {LocationDressUp::Anklets, "Anklets", "TabAnklets", kLeaf},
    {LocationDressUp::Shoes, "Shoes", "TabShoes", kViolet},
    {LocationDressUp::Wings, "Wings", "IconWings", kCornflower},
};

SceneNode* AddPage(SceneNode& root, const Tab& tab) {
    SceneNode* page = AddLayer(&root, std::string("Page") + tab.Name, 3);
    // Puts the page's origin at x = -212 + 52 = -160, so that cells placed at kCellsX land on the
    // middle of the card again.
    page->SetLocalPosition({kWardrobeCenter.x - kCellsX, kWardrobeCenter.y, 0});
    // Wide, so that a cell that is pulled out stays in sight.
    page->Get<Panel>()->ClipTo({4 * kCellSize.x, kPageHeight}, {kCellsX, 0});
    page->Add<ScrollView>()->Padding = 14;
    if (std::ranges::count(DressupTemplate::Dic(), tab.Place, &DressupTemplate::Type) == 1) {
        // A faint print keeps a page with a single dress from looking unfinished.
        AddIcon(page, tab.Pictogram, {kCellsX, -230}, 130)->SetAlpha(0.16f);
    }
    return page;
}

void AddTab(SceneNode& types, const Tab& tab, SceneNode* page) {
    // The child count is read before this tab joins the strip, so it serves as the tab's index:
    // the centres lie 52, 140, 228 and so on below the top edge.
    const float y = kUiHeight / 2 - 8 - kTabPitch * (static_cast<float>(types.ChildCount()) + 0.5f);
    SceneNode* node = AddGroup(&types, std::string("Tab") + tab.Name, {0, y});
    auto* box = node->Add<CheckBox>();
    box->Tag = static_cast<int>(tab.Place);
    box->TargetPage = page;
    box->UnSelectedButton =
        AddTileButton(node, "Closed", tab.Pictogram, Lighter(tab.Tone, 0.25f), {2, 0}, {92, 84});
    // Both tiles end at x = 48 on the right, but this one reaches to -64 on the left instead of
    // -44, so an open tab sticks out 20 units further towards the wardrobe.
    box->SelectedButton = AddTileButton(node, "Open", tab.Pictogram, kGold, {-8, 0}, {112, kTabPitch});
    box->SelectedButton->Node()->SetActive(false);
    for (Button* button : {box->UnSelectedButton.Get(), box->SelectedButton.Get()}) button->Sound.clear();
}

}  // namespace

void BuildDressChest(SceneNode& root) {
    root.Add<Panel>()->SetDepth(1);
    AddColorFlower(root, kWheelCenter);
    AddPicture(&root, "Strap", PatchSkin({140, kUiHeight + 60}, kViolet), {-40, kUiHeight / 2});
    AddCard(&root, "Wardrobe", kWardrobeCenter, kWardrobeSize, kLilac)->AddFollowingCollider();
    AddPicture(AddLayer(&root, "Trim", 4), "Bow", "WardrobeBow", kWardrobeCenter + Vector2(0, 292));

    SceneNode* types = AddLayer(&root, "Types", 4);
    types->SetLocalPosition({kTabsX, kUiHeight / 2, 0});
    types->Get<Panel>()->ClipTo({160, kUiHeight});
    types->Add<ScrollView>()->Padding = 8;
    // The page has to exist first, because its tab keeps a pointer to it.
    for (const Tab& tab : kTabs) AddTab(*types, tab, AddPage(root, tab));
}

void BuildDressCell(SceneNode& root) {
    auto* area = root.Add<Widget>();
    area->SetSize(kCellSize);
    area->AddFollowingCollider({190, 160});
    root.Add<ScrollDragArea>();

    auto* drag = root.Add<DragObject>();
    drag->TouchEffectPositionBy = drag->TouchEffectRotationBy = kZero;
    drag->TouchEffectScaleBy = {0.06f, 0.06f, 0};
    // The page takes the finger's way up and down; the cell follows it only towards the pony.
    drag->CanDragMove = false;
    // Only the sideways part of the movement is used, and StartPos is the limit on the right: from
    // a start of -52, a cell at -60 that is moved by +10 stops at -52 instead of -50.
    drag->OnMoving.Add(drag, [](DragObject* cell, Vector2 delta) {
        Vector3 place = cell->Node()->LocalPosition();
        place.x = std::min(place.x + delta.x, cell->StartPos().x);
        cell->Node()->SetLocalPosition(place);
        return false;
    });

    AddPicture(&root, "Split", WellSkin(kCellSize - 10.0f, kBlush))->SetDepth(-1);
    AddPicture(&root, "Tile", TileSkin(kCellSize, Lighter(kSky, 0.35f)));
    Sprite* selected = AddPicture(&root, "Selected", TileSkin(kCellSize, kButter));
    AddPicture(&root, "Icon", "", {0, 4}, kCellSize);
    SceneNode* tick = AddPicture(selected->Node(), "Tick", CandySkin({52, 52}, kLeaf), {62, -52})->Node();
    AddIcon(tick, "IconTick", {}, 32);
    // The tick hangs under Selected, which is made before the icon, so its sprites are raised by
    // depth to stay in front of the dress.
    for (Sprite* part : tick->GetAllInChildren<Sprite>()) part->SetDepth(1);

    Sprite* level = AddPicture(&root, "Level", PatchSkin({120, 52}, kLilac), {0, -46});
    AddLabel(level->Node(), "LevelLab", "", {}, {104, 44}, 32);
    Sprite* fresh = AddPicture(&root, "New", "", {-60, 50}, {58, 58});
    AddNewBadge(fresh->Node(), "Mark", {}, 58);
    // The marks start out transparent but active; showing one means raising its alpha.
    for (Sprite* mark : {selected, level, fresh}) mark->SetAlpha(0);
}

}  // namespace fw::content
