#include "content/dress_up/DressUp.h"
#include "content/kit/Layout.h"
#include "core/components/Tags.h"
#include "core/utils/Hues.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "ponies/dress_up/HueWheel.h"
#include "tables/DressColorTemplate.h"
#include "tables/LocationDressUp.h"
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
const Vector2 kWardrobeCenter{-208, 294};
const Vector2 kCellSize{156, 150};
/// From a page's origin to its cells.
constexpr float kCellsX = -52;
constexpr float kPageHeight = 518;

const Vector2 kWheelCenter{-312, 206};
constexpr float kWheelRadius = 192;
constexpr float kSwatchOrbit = 128;
/// The wheel hides by moving a tenth of a unit, which this scale turns into its whole radius.
constexpr float kSlideScale = 2000;

struct Tab {
    LocationDressUp Place;
    const char* Name;
    const char* Pictogram;
    Color Tone;
};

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

/// The hue as the dye shows it on cloth.
Color SwatchColor(int hue) {
    return Lighter(ToolUtils::Hue2RGB(hue, 1), 0.36f);
}

void AddWheel(SceneNode& root) {
    SceneNode* mount = AddGroup(&root, "WheelMount", kWheelCenter);
    mount->SetLocalScale(Vector3(kSlideScale));
    SceneNode* wheel = AddGroup(AddGroup(mount, "ColoredTapeBox"), "Wheel");
    wheel->SetLocalScale(Vector3(1 / kSlideScale));

    SceneNode* tape = AddGroup(wheel, "ColoredTape");
    AddPicture(tape, "Plate", RosetteSkin(2 * kWheelRadius, kCream));
    for (int slot = 0; slot < HueWheel::kSlots; ++slot) {
        // Slot 0 starts at the pointer, on the left, and the wheel turns anticlockwise to the others.
        const Vector2 at = FromEuler(0, 0, -360.0f * static_cast<float>(slot) / HueWheel::kSlots) *
                           Vector3(-kSwatchOrbit, 0, 0);
        const int hue = DressColorTemplate::Tem(slot)->HUE;
        Sprite* swatch =
            AddPicture(tape, "Swatch" + std::to_string(slot),
                       CandySkin(Vector2(kLeastTouchSize), hue < 0 ? kSnow : SwatchColor(hue)), at);
        if (hue < 0) AddIcon(swatch->Node(), "IconReplay", {}, 50);
        swatch->AddFollowingCollider();
        swatch->Node()->SetLayer(kDefaultLayer);
        swatch->Node()->Add<IntTag>()->Tag = slot;
    }
    AddPicture(wheel, "Hub", CandySkin({110, 110}, kBlush));
    AddIcon(wheel, "IconArrowLeft", {-66, 0}, 52);

    Widget* area = AddTouchArea(wheel, "ColoredTapeWidget", {-kWheelRadius / 2 + 10, 0},
                                {kWheelRadius, 2 * kWheelRadius});
    area->Node()->SetLayer(kInterfaceLayer);
}

SceneNode* AddPage(SceneNode& root, const Tab& tab) {
    SceneNode* page = AddLayer(&root, std::string("Page") + tab.Name, 3);
    page->SetLocalPosition({kWardrobeCenter.x - kCellsX, kWardrobeCenter.y, 0});
    // Wide, so that a cell that is pulled out stays in sight.
    page->Get<Panel>()->ClipTo({4 * kCellSize.x, kPageHeight}, {kCellsX, 0});
    page->Add<ScrollView>()->Padding = 8;
    return page;
}

void AddTab(SceneNode& types, const Tab& tab, SceneNode* page) {
    const float y = kUiHeight / 2 - 8 - kTabPitch * (static_cast<float>(types.ChildCount()) + 0.5f);
    SceneNode* node = AddGroup(&types, std::string("Tab") + tab.Name, {0, y});
    auto* box = node->Add<CheckBox>();
    box->Tag = static_cast<int>(tab.Place);
    box->TargetPage = page;
    box->UnSelectedButton =
        AddTileButton(node, "Closed", tab.Pictogram, Lighter(tab.Tone, 0.25f), {2, 0}, {92, 84});
    box->SelectedButton = AddTileButton(node, "Open", tab.Pictogram, kGold, {-8, 0}, {112, kTabPitch});
    box->SelectedButton->Node()->SetActive(false);
    for (Button* button : {box->UnSelectedButton.Get(), box->SelectedButton.Get()}) button->Sound.clear();
}

}  // namespace

void BuildDressChest(SceneNode& root) {
    root.Add<Panel>()->SetDepth(1);
    AddWheel(root);
    AddPicture(&root, "Strap", PatchSkin({140, kUiHeight + 60}, kLilac), {-40, kUiHeight / 2});
    AddCard(&root, "Wardrobe", kWardrobeCenter, kWardrobeSize)->AddFollowingCollider();

    SceneNode* types = AddLayer(&root, "Types", 4);
    types->SetLocalPosition({kTabsX, kUiHeight / 2, 0});
    types->Get<Panel>()->ClipTo({160, kUiHeight});
    types->Add<ScrollView>()->Padding = 8;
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
    drag->OnMoving.Add(drag, [](DragObject* cell, Vector2 delta) {
        Vector3 place = cell->Node()->LocalPosition();
        place.x = std::min(place.x + delta.x, cell->StartPos().x);
        cell->Node()->SetLocalPosition(place);
        return false;
    });

    AddPicture(&root, "Split", WellSkin(kCellSize - 10.0f, kBlush))->SetDepth(-1);
    AddPicture(&root, "Tile", TileSkin(kCellSize, Lighter(kSky, 0.45f)));
    Sprite* selected = AddPicture(&root, "Selected", TileSkin(kCellSize, kButter));
    AddPicture(&root, "Icon", "", {}, kCellSize);
    SceneNode* tick = AddPicture(selected->Node(), "Tick", CandySkin({52, 52}, kLeaf), {58, -52})->Node();
    AddIcon(tick, "IconTick", {}, 32);
    for (Sprite* part : tick->GetAllInChildren<Sprite>()) part->SetDepth(1);

    Sprite* level = AddPicture(&root, "Level", PatchSkin({120, 52}, kLilac), {0, -46});
    AddLabel(level->Node(), "LevelLab", "", {}, {104, 44}, 32);
    Sprite* fresh = AddPicture(&root, "New", "", {-54, 48}, {62, 62});
    AddNewBadge(fresh->Node(), "Mark", {}, 62);
    for (Sprite* mark : {selected, level, fresh}) mark->SetAlpha(0);
}

}  // namespace fw::content
