/*
 * Builds the info box at the top of the screen, with the pony's level, gems, hearts and distance,
 * and the icons that fly to it as gems or experience are won. The box slides aside on narrow
 * screens to clear the game menu. A flight comes in a full and a quiet form, chosen as it is
 * built, and both use the same names for the icon, the number and the burst, so one set of lookups
 * serves either.
 */
#include "content/interface/Interface.h"
#include "content/interface/QuietFlights.h"
#include "content/interface/Trimmings.h"
#include "content/kit/Sparkles.h"
#include "engine/ui/Tweeners.h"
#include "engine/ui/UiRoot.h"
#include "toolkit/touch/DragObject.h"
#include "toolkit/widgets/JumpyNumber.h"

namespace fw::content {
namespace {

using namespace kit;

// How far the parts reach on both sides: the pony button to -194 - 56 = -250 and the small
// counters to 188 + 62 = 250. Moving a part outwards means raising this too.
constexpr float kHalfWidth = 250;
/// What the game menu takes of the top edge.
constexpr float kMenuWidth = 335;
// The touch area's width, which also sets the left end of the box.
constexpr float kRingSize = 112;

/// Keeps the box in the middle, or as near to it as the game menu allows.
class BesideGameMenu : public Component {
    // Places the box at once, so that it is not seen in the middle for a frame before the first
    // update.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        // The box's left edge must stay right of the menu, so its centre is at least 335 + 250 =
        // 585 from the screen's left edge. On a screen 1000 wide that is 585 - 500 = 85 to the
        // right. From 1170 upwards the result is 0 and the box stays centred.
        const Vector3 place(std::max(0.0f, kMenuWidth + kHalfWidth - UiRoot::ScreenSize().x / 2), 0, 0);
        // Leaves the node untouched as long as the width stays the same.
        if (Node()->LocalPosition() != place) Node()->SetLocalPosition(place);
    }
};

void AddPonyButton(SceneNode* box, const Vector2& at) {
    Button* button = MakeButton(AddTouchArea(box, "Root", at, Vector2(kRingSize)));
    SceneNode* root = button->Node();
    // The button's first sprite takes the pony's icon.
    AddPicture(root, "Face", "", {}, Vector2(70));
    AddPicture(root, "Groove", "LevelGroove");
    // The ring lies over the groove and is filled in part, so the groove shows where progress is
    // still missing.
    AddPicture(root, "levelSchedule", "LevelRing")->Fill = FillDirection::Clockwise;
    AddPonyMedal(root, "PlayerIcon", {0, -1.5f}, 86);
    // The star stands 46 from the middle of a group that has no offset itself, so turning the
    // group carries the star around the ring.
    AddIcon(AddGroup(root, "levelScheduleEdge"), "IconStar", {46, 0}, 28);

    SceneNode* tag = AddPicture(box, "LevelTag", CandySkin({88, 38}, kViolet), at + Vector2(0, -50))->Node();
    AddLabel(tag, "LevelNum", "", {0, 1}, {70, 28}, 21)->MaxLines = 1;
}

/// A small candy that answers at the press rather than the release.
void AddPressable(SceneNode* box, std::string name, const std::string& pictogram, const Color& color,
                  const Vector2& at) {
    Button* button = AddRoundButton(box, std::move(name), pictogram, color, at, 54);
    // With an empty key the button asks for no click sound on release.
    button->Sound.clear();
    MakeTouchable(button->Node());
}

/// Gives the pictogram.
Sprite* AddFigure(SceneNode* box, std::string labelName, const std::string& pictogram, const Vector2& at,
                  const Vector2& size) {
    // The counter gets "Box" added to its name, which leaves the plain name for the label inside:
    // "CoinNumBox" holds "CoinNum". The icon is then found as the label's sibling. The name is
    // moved from only after this line has read it.
    SceneNode* label = AddCounter(box, labelName + "Box", pictogram, at, size)->Node();
    label->SetName(std::move(labelName));
    return label->Parent()->FindChild("Icon")->Get<Sprite>();
}

void BuildInfoBox(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kMenuDepth);
    SceneNode* box = AddGroup(&root, "Box");
    box->Add<BesideGameMenu>();
    AddPonyButton(box, {-194, -63});

    // Only this icon is renamed. The other counters keep theirs as "Icon".
    AddFigure(box, "CoinNum", "IconGem", {-14, -56}, {196, 54})->Node()->SetName("CoinIcon");
    auto* gems = box->FindDescendant("CoinNum")->Get<Label>();
    gems->Node()->Add<JumpyNumber>();
    gems->Node()->SetLocalPosition({4, 2, 0});
    gems->SetWidth(104);
    AddPressable(box, "Btn_GetFree", "IconPlus", kLeaf, {72, -56});

    const Vector2 small(124, 38);
    // A shaded heart lies below and the same picture at the same size above it, filled from the
    // bottom, so the shade shows what has been used up.
    Sprite* hollow = AddFigure(box, "NumBlood", "IconHeart", {188, -35}, small);
    hollow->SetTint(kShade);
    AddPicture(hollow->Node(), "IconBlood", "IconHeart", {}, hollow->Size())->Fill =
        FillDirection::BottomToTop;
    AddFigure(box, "DistanceNum", "IconTrophy", {188, -81}, small);
    AddPressable(box, "Btn_Board", "IconTrophy", kViolet, {188, -132});
}

void AddQuietFlight(SceneNode& root, const std::string& pictogram, const Color& color) {
    AddPicture(&root, "EffectIcon", pictogram, {}, Vector2(38));
    AddLabel(&root, "Num", "", {0, -30}, {80, 30}, 22, Lighter(color, 0.6f));
    ParticleSettings burst = FlatBurst(Motif::Twinkle, 4, 50, 24, {kSnow, kButter});
    // The burst waits to be played by hand, as it would otherwise go off at the start of the
    // flight.
    burst.PlaysOnWake = false;
    AddEffect(*AddGroup(&root, "PS_Effect"), {burst});
}

void BuildFlight(SceneNode& root, const std::string& pictogram, const Color& color) {
    root.Add<Panel>()->SetDepth(kRewardDepth + 10);
    // Looked up for each flight as it is built, so one already made keeps its form if the scene's
    // choice changes.
    if (QuietFlights::Instance()) return AddQuietFlight(root, pictogram, color);

    Sprite* icon = AddPicture(&root, "EffectIcon", pictogram, {}, Vector2(84));
    icon->SetDepth(1);

    // It hangs under the icon so as to fade with it.
    Sprite* halo = AddPicture(icon->Node(), "Trail", "Rays", {}, Vector2(210));
    halo->SetTint(Lighter(color, 0.6f));
    auto* turn = halo->Node()->Add<RotationTweener>();
    turn->To = {0, 0, 360};
    turn->Duration = 2;
    turn->Repeat = Tweener::Style::Loop;
    // The lambda is called on the spot to adjust the settings within the list, so it may hold the
    // colour by reference.
    AddEffect(*AddGroup(&root, "Stardust"), {[&] {
        ParticleSettings dust = kit::Trail(Motif::Twinkle, 45, 44, {color, kSnow, kButter});
        dust.Looping = false;
        dust.Duration = 0.9f;
        return dust;
    }()});

    AddLabel(&root, "Num", "", {0, -78}, {220, 60}, 48, Lighter(color, 0.6f))->SetDepth(2);
    ParticleSettings burst = FlatBurst(Motif::Star, 14, 130, 34, {color, kSnow, kButter});
    ParticleSettings wave = Swell(Motif::Ring, 200, kSnow);
    // Both wait to be played, while the stardust above starts with the flight.
    burst.PlaysOnWake = wave.PlaysOnWake = false;
    AddEffect(*AddGroup(&root, "PS_Effect"), {burst, wave});
}

}  // namespace

void RegisterInfoBox() {
    const std::string folder = "UI/Game/NodeTemplates/Main/";
    Resources::RegisterTemplate(folder + "PlayerInfoBox", BuildInfoBox);
    Resources::RegisterTemplate(folder + "GetGem",
                                [](SceneNode& root) { BuildFlight(root, "IconGem", kRose); });
    Resources::RegisterTemplate(folder + "GetExp",
                                [](SceneNode& root) { BuildFlight(root, "IconStar", kGold); });
}

}  // namespace fw::content
