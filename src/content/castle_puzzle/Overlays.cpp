/*
 * Registers the bottle box template and the numbered icons, and builds the castle's interface: the
 * pulsing OK button, the hall's gems, keys and treasure board, and the loading strip. Icons are
 * made from the models and found again by name, so both sides go through one naming function. The
 * bottle box looks up the OK button under the main UI root when it is built, so the interface has
 * to exist by then.
 */
#include "content/castle_puzzle/Overlays.h"

#include "content/castle_puzzle/Stagecraft.h"
#include "content/castle_puzzle/props/Glassware.h"
#include "content/castle_puzzle/props/Relics.h"
#include "content/castle_puzzle/props/Treasure.h"
#include "content/kit/Icons.h"
#include "content/kit/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetGrid.h"
#include "games/castle_puzzle/hall/HallRecords.h"
#include "games/castle_puzzle/potions/P001GameBox.h"

namespace fw::content::castle {
namespace {

constexpr int kLayerDepth = 5;
constexpr float kIconSize = 128;
const PortraitView kFromTheFront{.Yaw = 0, .Pitch = 10};

std::string IconOf(std::string_view thing, int number) {
    return fmt::format("Puzzle{}{}", thing, number);
}

void RegisterIcons(std::string_view thing, int count, Shape (*make)(int)) {
    // Numbers start at 1, as they do wherever an icon is asked for: the third gem is "PuzzleGem3".
    for (int number = 1; number <= count; ++number) {
        RegisterIcon(
            IconOf(thing, number), Vector2(kIconSize),
            [=](SceneNode& parent) { AddShape(&parent, "Model", make(number)); }, kFromTheFront);
    }
}

/// The pony flies along a rainbow over the clouds. The strip's own units are about a pony's height.
SceneNode* AddLoadingStrip(SceneNode* bottom) {
    constexpr float kUnit = 135;
    constexpr float kStartX = -2.5f;
    constexpr float kHeading = 115;
    constexpr float kSpan = 1700;
    // The offset cancels the pony's start: the holder goes 2.5 * 135 = 337.5 to the right and the
    // pony 2.5 units to the left, so it begins in the middle of the holder's parent.
    SceneNode* holder = Place(AddNode(bottom, "LoadingHolder"), {-kStartX * kUnit, 30, 0}, 0, kUnit);
    SceneNode* strip = AddLayer(holder, "Loading", kLayerDepth);
    // Undoes the holder's scale of 135, so that the pictures below are placed in plain interface
    // units.
    SceneNode* scenery = Place(AddNode(strip, "Scenery"), kZero, 0, 1 / kUnit);
    for (int band = 0; band < std::ssize(kRainbow); ++band) {
        // Bands are 12 apart but 13 high, so neighbours overlap by one unit and no gap shows
        // between them.
        const Vector2 middle(0, 72 - 12 * static_cast<float>(band));
        AddPicture(scenery, "Band", "White", middle, {kSpan, 13})->SetTint(kRainbow[band]);
    }
    // Seven banks, 319 apart and 320 wide, overlap by one unit and reach 1117 to either side, past
    // the rainbow's 850.
    for (int bank = -3; bank <= 3; ++bank)
        AddPicture(scenery, "Clouds", "CloudBank", {static_cast<float>(bank) * 319, -22}, {320, 120});

    SceneNode* pony = Place(AddNode(strip, "PonyRoot"), {kStartX, 0, 0}, kHeading, 1.15f);
    // Twice the way that is seen, as the strip goes when the flight is half over.
    AddNode(strip, "EndPos", {-3 * kStartX, 0, 0})->SetLocalRotation(pony->LocalRotation());
    return strip;
}

void AddHallInterface(const UiScreen& screen) {
    SceneNode* gems = AddGroup(screen.Bottom, "Gem Container", {0, 76});
    auto* grid = gems->Add<WidgetGrid>();
    grid->CellSize = Vector2(kIconSize + 10);
    grid->Pivot = Side::Center;
    grid->SortByName = true;
    grid->AnimateSmoothly = true;
    for (int kind = 1; kind <= HallRecords::kGemKinds; ++kind) {
        // The names "01", "02" and on give the order, since the grid sorts by name.
        SceneNode* gem =
            AddPicture(gems, fmt::format("0{}", kind), IconOf("Gem", kind), {}, Vector2(104))->Node();
        AddBadge(gem, "num", "0", {42, -38}, 48, kViolet);
        gem->SetActive(false);
    }

    SceneNode* keys = AddGroup(screen.Bottom, "KeyItems", {0, 70});
    for (const int key : {1, 2})
        AddPicture(keys, fmt::format("Key0{}", key), IconOf("Key", key), {key == 1 ? -80 : 80, 0});
    AddLayer(screen.Root, "DragDropRoot", kLayerDepth);

    const Vector2 size(210, 54);
    SceneNode* board = AddPicture(AddGroup(screen.TopRight, "BoardHolder", {-120, 0}), "Artifact",
                                  PatchSkin(size, kButter), {0, 30})
                           ->Node();
    AddText(board, "Label", Words("Magic treasure", "魔法宝物"), {}, size - Vector2(30, 10), 26);
}

void BuildBottleBox(SceneNode& root) {
    constexpr float kNeededWidth = 1080;
    /// The items are laid out this far to the right of the screen's middle.
    constexpr float kItemsOffset = 50;
    const Vector2 tile(136, 150);
    const float width = std::trunc(UiRoot::ScreenSize().x);
    root.Add<Panel>()->SetDepth(kLayerDepth);
    SceneNode* background = AddGroup(&root, "Background");
    AddPicture(background, "Back", PatchSkin({width, 230}, kBlush), {width / 2, 70});

    SceneNode* view = AddLayer(&root, "ScrollView", kLayerDepth + 1);
    view->SetLocalPosition({0, 36, 0});
    view->Add<ScrollView>()->Direction = ScrollView::Movement::Horizontal;
    // All seven are in sight on the narrowest screen too.
    const float scale = std::min(1.0f, width / kNeededWidth);
    // The shift brings the middle of the items, at width / 2 + 50 in the panel, to the middle of
    // the screen after scaling. With a width of 810 the scale is 0.75 and the panel stands at 405
    // - 0.75 * 455 = 63.75, so the items' middle falls on 63.75 + 341.25 = 405.
    SceneNode* panel =
        Place(AddNode(view, "Panel"), {width / 2 - scale * (width / 2 + kItemsOffset), 0, 0}, 0, scale);
    for (int number = 1; number <= P001GameBox::kItemCount; ++number) {
        Sprite* item =
            AddPicture(panel, fmt::format("Item00{}", number), TileSkin(tile, Lighter(kButter, 0.45f)));
        item->SetDepth(2);
        item->Node()->Add<ScrollDragArea>();
        AddPicture(item->Node(), "Icon", IconOf("Bottle", number), {0, 3}, Vector2(120))->SetDepth(3);
    }

    SceneNode* hint = AddLayer(&root, "ChooseHint", kLayerDepth + 2);
    AddHoppingHand(hint, {{width / 2 - 150 * scale, 70}, {width / 2, 70}, {width / 2 + 150 * scale, 70}});
    ShowWhile(hint,
              [ok = Handle(UiRoot::Main()->Node()->FindDescendant("OkBtn")), hasChosen = false]() mutable {
                  // Latches: once the button has been seen switched on, the hint stays away, even
                  // if the button is switched off again.
                  hasChosen = hasChosen || ok->IsActiveSelf();
                  return !hasChosen;
              });
}

}  // namespace

void RegisterOverlays() {
    Resources::RegisterTemplate("UI/Game/NodeTemplates/P001GameBox", BuildBottleBox);
    RegisterIcons("Bottle", P001GameBox::kItemCount, Bottle);
    RegisterIcons("Gem", HallRecords::kGemKinds, GemStone);
    RegisterIcons("Key", 2, Key);
}

SceneNode* AddOverlays() {
    const UiScreen screen = AddUiRoot();
    // The holder carries the pulse, so the button inside can be switched on and off without
    // touching it.
    SceneNode* okHolder = Pulse(AddGroup(screen.BottomRight, "OkHolder", {-88, 268}), 0.05f, 1);
    AddRoundButton(okHolder, "OkBtn", "IconTick", kLeaf, {}, 140)->Node()->SetActive(false);
    AddHallInterface(screen);
    return AddLoadingStrip(screen.Bottom);
}

}  // namespace fw::content::castle
