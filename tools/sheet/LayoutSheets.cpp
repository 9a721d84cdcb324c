/*
 * Registers a sheet of two whole views, one with the atlas's pictograms in a grid and one with a
 * sample of each frame, button and badge. Both go through the same loop, which sets up a fresh
 * interface root and a veil before the view's own function adds to it.
 */
#include "content/kit/Layout.h"
#include "engine/ui/Atlas.h"
#include "tools/sheet/Sheet.h"

namespace fw::kit {
namespace {

void ShowPictograms(SceneNode* root) {
    constexpr int kColumns = 12;
    const Color colors[] = {kLeaf, kCherry, kTangerine, kCornflower, kGold, kRose, kViolet};
    int count = 0;
    for (const std::string& name : Atlas::Default()->Names()) {
        // At most six rows of twelve. The count rises only for icons that are drawn, so skipped
        // names leave no gaps. The prefix test comes first, so that name[4] is read only when four
        // letters precede it.
        if (!name.starts_with("Icon") || name[4] == '_' || count == kColumns * 6) continue;
        // Icon 13 falls in column 1 of row 1, at -477, 176. This has to come before the next line
        // raises the count.
        const Vector2 at(count % kColumns * 106 - 583, 296 - count / kColumns * 120);
        AddRoundButton(root, name, name, colors[count++ % std::size(colors)], at);
        AddText(root, "Name", name, at - Vector2(0, 58), {104, 20}, 15);
    }
}

void ShowFrames(SceneNode* root) {
    SceneNode* popup = AddGroup(root, "Popup", {-270, -10});
    AddCard(popup, "Card", {}, {660, 560});
    AddRibbon(popup, "Title", "Ribbon 彩带", {0, 258});
    // Takes the card's size, not its own, so it must match the card above.
    AddCloseButton(popup, "Close", {660, 560});
    AddText(popup, "Text", "A sentence on a card.\n卡片上的一句话。", {0, 130}, {500, 100});
    AddPicture(popup, "Well", WellSkin({300, 80}, kBlush), {0, 10});
    AddPillButton(popup, "Play", "IconPlay", "Play", kLeaf, {-130, -150}, {240, 104});
    AddPillButton(popup, "Home", "IconHome", "", kTangerine, {130, -150}, {200, 104});
    AddRays(root, {480, -210}, 300);
    AddIcon(root, "IconPony", {480, -210}, 200);
    AddBar(root, "Bar", {350, 300}, {400, 44})->SetValue(0.7f);
    AddCounter(root, "Gems", "IconGem", {260, 210})->SetText("1250");
    AddBadge(root, "Level", "12", {440, 210}, 84, kViolet);
    AddNewBadge(root, "New", {550, 210});
    // This patch spans x 100 to 360 and the next 380 to 600, which leaves a gap of 20.
    AddPicture(root, "Patch", PatchSkin({260, 130}, kCream), {230, 70});
    AddPicture(root, "Patch", PatchSkin({220, 130}, kLilac), {490, 70});
    AddTileButton(root, "Tile", "IconDress", kSky, {180, -100}, {130, 130});
    AddLabel(root, "Label", "Label 123", {220, -250}, {240, 70}, 52, kButter);
}

const NamedSheet kLayout("layout", [](Sheet& sheet) {
    sheet.Options.Columns = 1;
    for (const auto& [name, show] :
         {std::pair("pictograms", &ShowPictograms), std::pair("frames", &ShowFrames)}) {
        sheet.AddView(name, [show = show] {
            SceneNode* root = AddUiRoot().Root;
            AddVeil(root, "Sky", Lighter(kSky));
            show(root);
        });
    }
});

}  // namespace
}  // namespace fw::kit
