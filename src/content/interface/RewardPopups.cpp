/*
 * Builds the level-up popup and the gem chest popup, and registers the effect "Gift_open". Both
 * start from a common stage of light, cloud and ribbon, then add a box with a tapping hand and a
 * layer of prizes in front of it. Depths keep the order: backdrop, falling stars, stage, prizes,
 * hand. The box, hand and effect are tied by scale, so a change to one size touches the others.
 */
#include "content/interface/Interface.h"
#include "content/interface/Treasures.h"
#include "content/interface/Trimmings.h"
#include "content/interface/WorldCover.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"

namespace fw::content {
namespace {

using namespace kit;

/// The scale to which the level-up grows its box; "Gift_open" is made for it.
constexpr float kBoxScale = 350;
/// Leaves room for falling stars between the light and all else.
constexpr int kBackdropDepth = -2;

/// A burst of light over a cloud to stand on, under a ribbon.
SceneNode* AddStage(SceneNode& root, std::string title, float cloudWidth) {
    SceneNode* content = AddPopupLayers(root, kRewardDepth);
    AddPicture(content, "Spotlight", "Spotlight", {0, -40}, {2300, 1900})->SetDepth(kBackdropDepth);
    CoverWorld(content, {1610, 730});
    // The mask joins the spotlight and the rays at the lowest depth. Left higher, it would cover
    // the falling stars.
    root.FindChild("mask")->Get<Widget>()->SetDepth(kBackdropDepth);
    AddRays(content, {0, -40}, 1100, kSnow.WithAlpha(0.6f))->SetDepth(kBackdropDepth);
    AddIcon(content, "StageCloud", {0, -236}, cloudWidth);
    AddRibbon(content, "Title", std::move(title), {0, 270}, 560, kRose);
    AddTouchBoard(content);
    return content;
}

/// A hand that taps the box until it opens.
void AddHint(SceneNode* box) {
    // The hint is a child of the box and would grow with it, so its scale undoes that: 350 / 350 =
    // 1 in the level-up. In the gem chest, which has a scale of 430, the hand comes out about 1.23
    // times as large.
    SceneNode* hint = Place(AddLayer(box, "Hint", kRewardDepth + 2), {0.2f, 0.14f, 0}, 0, 1 / kBoxScale);
    hint->SetLocalEuler({0, 0, 32});
    Bob(AddIcon(hint, "IconHand", {0, -62}, 124)->Node(), 12, 0.75f);
}

/// A group that the rules raise and fade in, in front of the box.
SceneNode* AddPrize(SceneNode* parent, std::string name) {
    SceneNode* prize = AddGroup(parent, std::move(name), {0, -110})->Add<Widget>()->Node();
    AddIcon(prize, "Glow", {0, 20}, 340);
    return prize;
}

void AddGemPrize(SceneNode* parent) {
    SceneNode* prize = AddPrize(parent, "Gift_coin");
    Sway(AddIcon(prize, "IconGem", {0, 44}, 150)->Node(), 7, 1.6f);
    AddLabel(prize, "CoinNum", "", {0, -52}, {280, 84}, 72, kButter);
}

void BuildLevelUp(SceneNode& root) {
    SceneNode* content = AddStage(root, Words("Level Up!", "升级啦！"), 880);
    AddPicture(content, "LevelTag", CandySkin({200, 80}, kGold), {0, 192});
    AddLabel(content, "LevelNum", "", {0, 195}, {160, 60}, 48)->MaxLines = 1;
    Place(AddNode(content, "PonyPos"), {-205, -236, 0}, 146, 290);

    // Starts without the scale that the chest gets at once below, since the level-up grows this
    // box later.
    SceneNode* box = AddGroup(content, "Box", {185, -246});
    BuildGiftBox(*box);
    AddHint(box);

    SceneNode* prizes = AddLayer(content, "Prizes", kRewardDepth + 1);
    // The same x as the box, so that the prizes rise straight above it.
    prizes->SetLocalPosition({185, 0, 0});
    AddGemPrize(prizes);
    SceneNode* item = AddPrize(prizes, "Gift_dress");
    // Two empty pictures on one spot, for a dress or for a building.
    for (const char* name : {"IconPos", "IconPos_Building"})
        AddPicture(item, name, "", {0, 20}, Vector2(190));

    ParticleSettings stars = Drifting(Motif::Star, {1200, 600, 0}, 9, 52, kCandyColors);
    SceneNode* sky = AddNode(content, "Star_04", {0, 40, 300});
    // One above the backdrop, at -1, so the stars fall in front of the light but behind the cloud,
    // the ribbon and the pony's level.
    sky->Add<DepthAmongWidgets>()->Depth = kBackdropDepth + 1;
    AddEffect(*sky, {stars, FlatBurst(Motif::Confetti, 60, 620, 30, kCandyColors)});
}

void BuildGemRewards(SceneNode& root) {
    constexpr float kChestScale = 430;
    SceneNode* content = AddStage(root, Words("For you!", "送给你！"), 680);
    SceneNode* box = Place(AddNode(content, "Box"), {0, -256, 0}, 0, kChestScale);
    BuildGemChest(*box);
    AddHint(box);
    // Uses kBoxScale and not the chest's own 430, because the effect is measured for the
    // level-up's box.
    Place(AddNode(content, "EffectRoot"), {0, -90, -200}, 0, kBoxScale);
    SceneNode* prizes = AddLayer(content, "Prizes", kRewardDepth + 1);
    prizes->SetLocalPosition({0, 40, 0});
    AddGemPrize(prizes);
}

}  // namespace

void RegisterRewardPopups() {
    Resources::RegisterTemplate("UI/Game/NodeTemplates/Main/LevelUpPopup", BuildLevelUp);
    Resources::RegisterTemplate("UI/Game/NodeTemplates/GemRewardsPopup", BuildGemRewards);
    RegisterEffect("Gift_open", [] {
        // Sizes are in the box's units, so at a scale of 350 the glow of 1.8 swells to 630.
        return std::vector{Glitter(0.55f, 14, 0.14f), Swell(Motif::Glow, 1.8f, kButter),
                           FlatBurst(Motif::Star, 18, 1.1f, 0.14f, kGoldenColors),
                           Shower(Motif::Confetti, 46, 1.1f, 0.08f, kCandyColors),
                           Shower(Motif::Heart, 10, 0.9f, 0.12f, {kRose, kBerry})};
    });
}

}  // namespace fw::content
