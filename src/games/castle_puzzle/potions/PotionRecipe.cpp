// The potion game up to the recipe: the room, the choice of a bottle and the shelf's arrival.

#include "games/castle_puzzle/potions/PotionRecipe.h"

#include "core/GameLayers.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "games/castle_puzzle/potions/P001GameBox.h"
#include "ponies/Player.h"

namespace fw {
namespace {

using namespace puzzle;

const Vector3 kPonyPlace{-0.5f, 0.788f, -1.33f};
constexpr float kCameraTime = 1;
const Vector3 kBottleTurn{0, 180, 0};
const Vector3 kTinyBottle{0.1f};
constexpr float kBottlePopTime = 0.25f;
const Vector3 kShelfPlace{3999.9f, 0, 0};
constexpr float kShelfDelay = 0.5f;
constexpr float kShelfTime = 0.5f;
constexpr float kLineTime = 6;
constexpr float kPopupCloseTime = 0.4f;

}  // namespace

void PotionRecipe::Wire() {
    SceneNode* part = Scene().mPart02;
    Scene().mPart02Camera = ToolUtils::FindComponent<Camera>(part, "Camera");
    PotionPos = part->FindDescendant("PotionPos");
    mPotionRoot = part->FindDescendant("Popup");
    mFormulaContainer = part->FindDescendant("FormulaContainer");
    // Stays hidden until ResetFormulaTip has a recipe to show.
    mFormulaContainer->SetActive(false);
    mPopupCamera = ToolUtils::FindComponent<Camera>(part, "PopupCamera");
    mPopupMask = part->FindDescendant("PopupMask");
    WirePotions();
}

void PotionRecipe::Prepare() {
    P001Scene& scene = Scene();
    scene.PlacePony(scene.mPart02, kPonyPlace, kZero);
    scene.LoopPonyClip(kIdleClip, kSlowFade);
    scene.MoveCamera(scene.mPart02->FindDescendant("CamStart"), kCameraTime, {});
}

void PotionRecipe::Begin() {
    mFormulaCompleteList.clear();
    InitGameBox();
}

void PotionRecipe::InitGameBox() {
    mP001GameBox = P001GameBox::Generate();
    // Without the box no bottle can be chosen, so the button is left unwired too.
    if (!mP001GameBox) return;
    mP001GameBox->Show({});
    Listen(mP001GameBox->OnItemSelected, &PotionRecipe::OnItemSelected);
    OkBtn = Scene().UIRoot->FindDescendant("OkBtn");
    Listen(OkBtn->Get<Button>()->OnClick, &PotionRecipe::OnClickOkButton);
    // OnItemSelected shows it, so there is nothing to confirm before a first choice.
    OkBtn->SetActive(false);
}

void PotionRecipe::OnItemSelected(DragObject* sender) {
    // The box can still be touched while it slides away.
    if (mIsBottleConfirmed) return;
    // A later choice overwrites this one until the button is pressed.
    Scene().mPotionID = sender->Tag;
    PMiniGame::ShowBtn(OkBtn);
    // The item stays off until its bottle has grown, so that it cannot be chosen again meanwhile.
    sender->SetEnabled(false);
    ShowPotion(sender);
}

// Swaps the bottle on the stand. PrePotion is the one that has finished growing and CurrPotion the
// latest one made; they differ while a bottle grows. If A stands, B is growing and C is chosen,
// B's growth is completed, its callback makes it PrePotion, and B then shrinks to make room for C.
void PotionRecipe::ShowPotion(DragObject* sender) {
    // A bottle that is still growing must give way as well.
    if (CurrPotion && CurrPotion != PrePotion) Tweens::Complete(CurrPotion);
    if (SceneNode* old = PrePotion) {
        Tweens::Kill(old);
        // The callback holds the old bottle itself, because PrePotion may name its successor by
        // the time the shrinking ends.
        Tweens::Scale(old, kTinyBottle, kBottlePopTime).SetEase(Ease::InOutBack).OnComplete([old] {
            old->Destroy();
        });
    }

    const std::string name = fmt::format("Potion_0{}", sender->Tag);
    CurrPotion = ToolUtils::InstantiateNodeTemplate(kItemFolder + name, PotionPos, true);
    if (!CurrPotion) return Log::Error("{}不存在!!", name);
    CurrPotion->SetLocalEuler(kBottleTurn);
    CurrPotion->SetLocalScale(kTinyBottle);
    Tweens::Scale(CurrPotion, kOne, kBottlePopTime)
        .SetEase(Ease::InOutBack)
        .SetOwner(sender)
        .OnComplete([this, sender] {
            PrePotion = CurrPotion;
            sender->SetEnabled(true);
        });
}

void PotionRecipe::OnClickOkButton() {
    // The first press settles the choice: further presses return here, and OnItemSelected ignores
    // the box from now on.
    if (std::exchange(mIsBottleConfirmed, true)) return;
    PMiniGame::HideBtn(OkBtn);
    // The shelf waits until the box has slid away.
    mP001GameBox->Hide([this] { BringShelf(); });
    Common::PlaySoundEffect("Common:button");
}

void PotionRecipe::BringShelf() {
    SetPotionTouchEnable(false);
    // The spoken line and the recipe wait for the end of the shelf's move, which itself starts
    // after a delay.
    const auto arrive = [this] {
        Scene().Say(P001Scene::Line::PourPotions, kLineTime);
        ResetFormulaTip();
    };
    Scene().Move(mPotionRoot, kShelfPlace, kZero, kShelfTime, kShelfDelay, arrive, Ease::Linear);
}

// Draws potions until three different ones are found, which must end because there are eight to
// draw from. Draws of 5, 5, 2 and 7 give the recipe 5, 2, 7, as the repeat is skipped.
void PotionRecipe::ResetFormulaTip() {
    mFormulaContainer->SetActive(true);
    mFormulaList.clear();
    while (std::ssize(mFormulaList) < kRecipeLength) {
        const std::string name = fmt::format("PR_Potion_0{}", Random::Range(1, kPotionCount + 1));
        if (PlaceInFormula(name) > 0) continue;
        mFormulaList.push_back(name);
        // The name has to be in the list already, for PlaceInFormula then gives its place in the
        // bubble, 1 for the first.
        Scene().mPony->ShowItem(name, PlaceInFormula(name), 0);
    }
    for (const std::string& name : mFormulaList) Log::Info("{}", name);
}

int PotionRecipe::PlaceInFormula(const std::string& potion) const {
    const auto found = std::ranges::find(mFormulaList, potion);
    // Shifting the index by one keeps 0 free for a potion that is not there: the first entry gives
    // 1 and the third gives 3.
    return found == mFormulaList.end() ? 0 : static_cast<int>(found - mFormulaList.begin()) + 1;
}

// Two tweens of equal length run side by side. One shrinks the popup's view to nothing at the
// middle of the screen and then resets the popup's state; the other fades the dimming to clear and
// then calls back.
void PotionRecipe::HidePart02Popup(Action callback) {
    Camera* camera = mPopupCamera;
    Tweens::To(
        camera, [camera] { return camera->Viewport; },
        [camera](const Rect& view) { camera->Viewport = view; }, Rect{0.5f, 0.5f, 0, 0}, kPopupCloseTime)
        .SetEase(Ease::InBack)
        .SetOwner(this)
        .OnComplete([this] {
            mPopupIsOpened = false;
            // The main camera's tag passes back to the room's camera, and the popup's camera gives
            // it up.
            Scene().mPart02Camera->Node()->SetTag(std::string(kMainCameraTag));
            mPopupCamera->Node()->SetTag(kUntagged);
            mPopupMask->SetActive(false);
        });

    Material* dimming = mPopupMask->Get<MeshRenderer>()->OwnMaterial();
    Tweens::To(
        dimming, [dimming] { return dimming->MainColor(); },
        [dimming](const Color& color) { dimming->SetMainColor(color); }, kClear, kPopupCloseTime)
        .OnComplete(std::move(callback));
}

}  // namespace fw
