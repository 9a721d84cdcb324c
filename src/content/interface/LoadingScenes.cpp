/*
 * Builds the screen shown between scenes, and registers a blank scene beside it. Sky, clouds and a
 * flying pony hang under one page, and the clips "open" and "close" on that page move them by
 * name. The LoadingScene component is given the nodes for the pony and is left to run the
 * sequence. Movements that may overlap each have a node of their own, so that they add up instead
 * of overwriting each other.
 */
#include "content/interface/Interface.h"
#include "content/interface/Trimmings.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "core/loading/LoadingScene.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Tweeners.h"
#include "engine/ui/UiRoot.h"

namespace fw::content {
namespace {

using namespace kit;

/// Over every camera of the scene that arrives behind it.
constexpr float kCameraDepth = 50;
// Brings the model from its own small units to those of the UI.
constexpr float kPonyScale = 290;
/// From the middle of the widest screen to where nothing of the pony shows.
constexpr float kOffScreen = 1150;
constexpr Vector3 kSunken{0, -420, 0};

// The setter for the alpha tracks below. The node it is given must carry a UiElement, which is why
// "Heavens" gets a bare widget.
void SetAlpha(SceneNode& node, float alpha) {
    node.Get<UiElement>()->SetAlpha(alpha);
}

/// The sky is there from the first frame, as the old scene is already gone.
Ref<AnimationClip> Opening() {
    const auto clip = MakeRef<AnimationClip>(1);
    // Clouds arrive at 0.6 and the rainbow at 0.8, so all is at rest before the clip ends at 1.
    clip->Position("CloudBanks", Keys<Vector3>{{0, kSunken}, {0.6f, kZero, Ease::OutCubic}})
        .Scale("Rainbow", Keys<Vector3>{{0, Vector3(0.5f)}, {0.8f, kOne, Ease::OutBack}})
        .Value("Rainbow", Keys<float>{{0, 0}, {0.4f, 1}}, SetAlpha);
    return clip;
}

/// The pony speeds away, the clouds sink and the sky thins to show the new scene.
Ref<AnimationClip> Closing() {
    const auto clip = MakeRef<AnimationClip>(1);
    // Moves the outer "Flight" group and not the pony's node, which belongs to the tweener that
    // brought it in. The star trail is switched off at 0.7, just as this movement ends.
    clip->Position("Flight", Keys<Vector3>{{0, kZero}, {0.7f, {kOffScreen, 260, 0}, Ease::InBack}})
        .Position("CloudBanks", Keys<Vector3>{{0.3f, kZero}, {0.95f, kSunken, Ease::InCubic}})
        .Value("Rainbow", Keys<float>{{0.25f, 1}, {0.6f, 0}}, SetAlpha)
        .Value("Heavens", Keys<float>{{0.45f, 1}, {0.95f, 0, Ease::InOutSine}}, SetAlpha)
        .Active("StarTrail", Keys<float>{{0.7f, 1}, {0.7f, 0}});
    return clip;
}

/// An endless bank of cloud that slides past.
void AddCloudBank(SceneNode* parent, float y, float speed, const Color& tint) {
    constexpr float kPeriod = 640;
    // Begins at an offset equal to its speed, 60 or 150, so that the two banks do not line up.
    SceneNode* bank = AddGroup(parent, "CloudBank", {speed, y});
    // Five tiles, from -1280 to 1280, so that there is still cloud at the screen's edges when the
    // bank is half a period off.
    for (float tile = -2; tile <= 2; ++tile) {
        Sprite* clouds = AddPicture(bank, "Clouds", "CloudBank", {tile * kPeriod, 0});
        clouds->SetPivot(Side::Bottom);
        clouds->SetTint(tint);
    }
    // The range from -320 to 320 is exactly one period, so when the bank jumps back each tile
    // lands where its neighbour was and no seam shows.
    Drift(bank, -speed, -kPeriod / 2, kPeriod / 2);
}

void AddHoppingTokens(SceneNode* parent) {
    float x = -1;
    for (const char* token : {"IconHeart", "IconStar", "IconGem"}) {
        // x runs through -1, 0 and 1, which gives places at -84, 0 and 84 and start offsets of
        // 0.2, 0 and -0.2, so the hops pass along the row.
        Bob(AddIcon(parent, token, {x * 84, -290}, 64)->Node(), 12, 0.9f, -x * 0.2f);
        ++x;
    }
}

void AddFlight(SceneNode* page, LoadingScene& loading) {
    // Three nested nodes share the work: "Flight" leaves, "FlyingPony" arrives and "Hover" bobs.
    loading.PonyRoot = AddGroup(AddGroup(page, "Flight"), "FlyingPony", {-kOffScreen, -120});
    auto* flight = loading.PonyRoot->Add<PositionTweener>();
    flight->From = loading.PonyRoot->LocalPosition();
    flight->To = {0, 0, 0};
    flight->Curve = Ease::OutCubic;
    flight->Duration = 0.9f;
    // Off at first, so the pony waits beyond the left edge until the tweener is enabled.
    flight->SetEnabled(false);

    SceneNode* hover = Bob(AddGroup(loading.PonyRoot, "Hover", {0, -150}), 12, 1.4f);
    loading.PonyPos = Place(AddNode(hover, "PonyPos"), kZero, 132, kPonyScale);

    ParticleSettings stars = Motes(Motif::Star, 42, kCandyColors);
    stars.Rate = 22;
    stars.Looping = true;
    stars.Lifetime = {1.0f, 1.5f};
    stars.Flutter = 40;
    stars.Shape = EmitterShape::Cone(9, 45);
    stars.Speed = {330, 480};
    // Hangs under the hovering node to follow the pony, and needs this name for the closing clip
    // to find it.
    SceneNode* trail = AddNode(hover, "StarTrail", {-120, 120, 200}, {0, 0, 94});
    AddEffect(*trail, {stars});
}

void BuildLoading() {
    SceneNode* root = SceneNode::Create("LoadingScene");
    SceneNode* page = AddGroup(UiRoot::Create("Loading Root", root, kCameraDepth)->Node(), "Loading");

    SceneNode* heavens = AddGroup(page, "Heavens")->Add<Widget>()->Node();
    AddSkyBackdrop(heavens, "Sky");
    AddPicture(heavens, "Rainbow", "Rainbow", {0, -232})->SetPivot(Side::Bottom);
    AddDriftingClouds(heavens);
    AddTwinkles(heavens, {0, 140}, {1500, 400}, 18, kSnow);

    SceneNode* banks = AddGroup(page, "CloudBanks");
    AddCloudBank(banks, -330, 60, Lighter(kBlush, 0.15f));
    AddCloudBank(banks, -400, 150, kWhite);
    // The tokens belong to the banks, so they rise and sink with the clouds.
    AddHoppingTokens(banks);

    AddFlight(page, *root->Add<LoadingScene>());
    auto* clips = page->Add<ClipPlayer>();
    // Both clips find their targets by name, so a node renamed above must be renamed in them too.
    clips->AddClip("open", Opening());
    clips->AddClip("close", Closing());
}

}  // namespace

void RegisterLoadingScenes() {
    Scenes::Register(kLoadingSceneName, BuildLoading);
    Scenes::Register(kBlankSceneName, [] { SceneNode::Create(kBlankSceneName)->Add<LoadingBlankScene>(); });
}

}  // namespace fw::content
