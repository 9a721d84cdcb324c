// The castle puzzle's set-up, its endings and its snapshot.

#include "games/castle_puzzle/P001Scene.h"

#include <array>

#include "core/animation/AniEventReceiver.h"
#include "core/utils/Nodes.h"
#include "core/utils/ScreenCapture.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenAnchor.h"
#include "games/castle_puzzle/cups/CupsAndKeys.h"
#include "games/castle_puzzle/hall/ArtifactHall.h"
#include "games/castle_puzzle/potions/PotionRecipe.h"
#include "games/castle_puzzle/tasks/AdventurePart.h"
#include "ponies/Player.h"

namespace fw {
namespace {

/// By bottle; the first is for none.
constexpr std::array kBottleBonus{0, 4, 5, 9, 16, 15, 14, 27};
constexpr int kLeastTaskGems = 30;
constexpr int kMostTaskGems = 35;
const Vector3 kWatermarkPlace{170, 0, 0};
const Vector3 kPopupWatermarkPlace{30, 84, 0};

/// The popup view fills the middle eight tenths of the screen; this stays clear of its border.
Ref<Texture> CropToPopup() {
    // On a screen of 1000 by 600 the clip starts at (104, 64) and measures 792 by 472: the popup's
    // 800 by 480, less 4 pixels on each side.
    constexpr int kBorder = 4;
    const int width = Screen::Width();
    const int height = Screen::Height();
    return ToolUtils::ClipCaptureScreenTexture(width / 10 + kBorder, height / 10 + kBorder,
                                               width * 8 / 10 - 2 * kBorder, height * 8 / 10 - 2 * kBorder);
}

}  // namespace

// The games are wired before the story begins because Cups->Wire() finds the camera for "Part03"
// and the key container, which later part changes use. BeginStory also needs mPartMainCamera and
// switches the other parts off.
void P001Scene::SuperAwake() {
    PMiniGame::SuperAwake();
    mPartMainCamera = ToolUtils::FindComponent<Camera>(mPartMain, "Camera");
    Hall = Node()->Add<ArtifactHall>();
    Hall->Wire();
    Potions = Node()->Add<PotionRecipe>();
    Potions->Wire();
    Cups = Node()->Add<CupsAndKeys>();
    Cups->Wire();
    Adventure = Node()->Add<AdventurePart>();
    mLoadingPony = Player::Replace(mLoading->FindDescendant("PonyRoot"));
    BeginStory();

    // The watermark takes its place on the screen once, and from then on moves with its template.
    if (!mSnapshotWaterMark) return;
    mSnapshotWaterMark->SetActive(true);
    if (auto* anchor = ToolUtils::FindComponent<ScreenAnchor>(mSnapshotWaterMark, "WatermarkAnc"))
        anchor->Destroy();
    mSnapshotWaterMark->SetActive(false);
}

void P001Scene::SuperStart() {
    PMiniGame::SuperStart();
    AniEventReceiver::OnFinish.Add(this, [this] { OnStoryAnimationComplete(); });
}

void P001Scene::SuperDestroy() {
    PMiniGame::SuperDestroy();
    // The listener added in SuperStart captures this scene, so it has to go before the scene does.
    AniEventReceiver::OnFinish.Remove(this);
}

void P001Scene::OnStoryAnimationComplete() {
    if (!Adventure->FinishStoryClip()) Log::Info("出错了！！！");
}

void P001Scene::CollectTaskGems() {
    // The upper bound of Range is exclusive, so the added one lets a task yield 35.
    mDiamondNum += Random::Range(kLeastTaskGems, kMostTaskGems + 1);
}

void P001Scene::CompleteGame(float delay, int expRewards, int gemRewards, bool needShowGift) {
    // The exchange sets the flag and returns its old value, so the flight's ending and the early
    // exit cannot both pay.
    if (!std::exchange(mHasEnded, true)) PMiniGame::CompleteGame(delay, expRewards, gemRewards, needShowGift);
}

void P001Scene::OnClickGoback() {
    // CompleteGame would ignore a second ending, but without this check another click would still
    // add the bonus to mDiamondNum.
    if (mHasEnded) return;
    Log::Info("Diamond : {}", mDiamondNum);
    // With 32 gems and bottle 4 the total is 32 + 16 = 48. Bottle 0 adds nothing, and at() throws
    // for a number beyond the table.
    mDiamondNum += kBottleBonus.at(static_cast<std::size_t>(mPotionID));
    CompleteGame(0, 0, mDiamondNum, mDiamondNum > 0);
}

void P001Scene::DoSnapshot() {
    CaptureScene();
    const bool isPopup = Potions->IsPopupOpened();
    // The place depends on the picture: a cropped popup view needs another one than the full
    // screen. It is set on every snapshot, since the last one may have been of the other kind.
    if (mSnapshotWaterMark)
        mSnapshotWaterMark->SetLocalPosition(isPopup ? kPopupWatermarkPlace : kWatermarkPlace);
    ShowWithWatermark(isPopup ? CropToPopup : nullptr);
}

}  // namespace fw
