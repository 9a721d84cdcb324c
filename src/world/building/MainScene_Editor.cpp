/*
 * Prepares the building stage and switches the scene into and out of it. Init makes the back
 * button, the shop and the dark mask, which OnStageEnter and OnStageExit then show and hide, so it
 * has to run first. Entering subscribes to the touches of the pony, the ground and the standing
 * buildings; leaving puts down the selection before it stops listening. The small helpers at the
 * end set the grid, the darkening and the camera for the code that handles touches and changes.
 * The selected building and the editing flag are the state they all share.
 */
#include "world/building/MainScene_Editor.h"

#include "core/basics/GameConst.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetEventDelegate.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "toolkit/touch/DragObject.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/building/shop/BuildingShop.h"
#include "world/camera/CameraMoveZoom.h"
#include "world/pony/MainPlayer.h"
#include "world/stages/StageViewSwitch.h"

namespace fw {
namespace {

constexpr Vector3 kBackButtonAway{-54, -54, 0};
constexpr Vector3 kBackButtonShown{54, -54, 0};
constexpr float kBackButtonTime = 0.3f;
/// Until the curtain has opened.
constexpr float kBackButtonDelay = 1;
constexpr float kPonyScale = 2;
constexpr float kFadeTime = 0.3f;
constexpr float kGridFlashTime = 0.6f;
constexpr float kDarkenTime = 2;
constexpr Color kGridHidden{1, 1, 1, 0};
constexpr Color kDark{0, 0, 0, 0.3f};
constexpr Color kNotDark{0, 0, 0, 0};
constexpr float kFramingSmoothness = 3;

Tween FadeTo(Material* look, const Color& color, float seconds = kFadeTime) {
    return TweenColor(look, color, seconds).SetEase(Ease::Linear);
}

}  // namespace

BuildingUnit* MainScene_Editor::Selected() const {
    return mSelectBuildUnit;
}

BuildingMap& MainScene_Editor::Map() const {
    return *Main->PData.BuildMap;
}

Material* MainScene_Editor::GridLook() const {
    return Main->PData.GridsShower->Get<MeshRenderer>()->OwnMaterial();
}

Material* MainScene_Editor::DarkLook() const {
    return mDarkMask->Get<MeshRenderer>()->OwnMaterial();
}

void MainScene_Editor::Init() {
    InitEditGoback();
    InitBuildingShop();
    InitDarkMask();
}

void MainScene_Editor::InitEditGoback() {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate(kBackButtonTemplate,
                                                         SceneNode::Find("UI Root/Screen_TopLeft"), true);
    mEditGobackBtn = node->Get<Button>();
    mEditGobackBtn->OnClick.Add(this, [this] { OnClickGoback(); });
    node->SetLocalPosition({54, -58, 0});
    node->SetActive(false);
}

// The shop only reports that an item was dragged out; OnDragItemOut does the buying.
void MainScene_Editor::InitBuildingShop() {
    mBuildingShop = BuildingShop::Generate();
    mBuildingShop->OnDragOut.Add(this, [this](BuildingShopItem* item, int id) { OnDragItemOut(item, id); });
}

void MainScene_Editor::InitDarkMask() {
    mDarkMask = SceneNode::Find(GameConst::ArtName)->FindDescendant("DarkMask");
    mDarkMask->SetActive(false);
}

void MainScene_Editor::OnStageEnter(Stage& /*stage*/) {
    const MainScene::PublicData& data = Main->PData;
    mIsEditing = true;
    data.ViewSwitchButton->Node()->SetActive(false);
    Main->GetGameMenu()->SetActive(false);

    MainPlayer& pony = Pony();
    pony.DragObj->OnTouchBegin.Add(this, std::bind_front(&MainScene_Editor::OnTouchPonyBegin, this));
    pony.SetStage(MainPlayer::PlayerStage::EditorIdle, MainPlayer::kAtOnce);
    pony.ReturnToSpawn();
    pony.Node()->SetLocalScale(Vector3(kPonyScale));

    mBuildingShop->Show();
    SceneNode* back = mEditGobackBtn->Node();
    back->SetActive(true);
    back->SetLocalPosition(kBackButtonAway);
    // A slide left over from an earlier visit would compete with the new one for the button's
    // position.
    Tweens::Kill(back);
    Tweens::MoveLocal(back, kBackButtonShown, kBackButtonTime)
        .SetEase(Ease::OutBack)
        .SetDelay(kBackButtonDelay);

    TakeCamera(data.EditorCameraPosSign, true);
    View().ObstacleLayer = 0;

    // Covers only the buildings that stand now. One bought later is subscribed by BuyAndLift.
    for (BuildingUnit* unit : Buildings()) ListenTo(*unit);

    data.GridsShower->Get<MeshRenderer>()->SetEnabled(true);
    GridLook()->SetMainColor(kGridHidden);
    // Flashes the grid once: 0.3 s to fade in, 0.6 - 0.3 = 0.3 s of waiting, then 0.3 s to fade
    // out.
    FadeTo(GridLook(), kWhite).SetOwner(this).OnComplete([this] {
        FadeTo(GridLook(), kGridHidden).SetDelay(kGridFlashTime - kFadeTime);
    });
    GroundTouches().OnTouchBegin.Add(this, [this](auto*) { OnTouchMapBegin(); });

    // The mask stays active but transparent for the whole stage, and ShowGrids and HideGrids
    // change only its colour. The fade of a previous exit has to be killed, since its completion
    // would deactivate the mask in the middle of editing.
    mDarkMask->SetActive(true);
    Tweens::Kill(DarkLook());
    DarkLook()->SetMainColor(kNotDark);
}

void MainScene_Editor::OnStageExit(Stage& /*stage*/) {
    const MainScene::PublicData& data = Main->PData;
    // A second finger can have bought a building while the curtain closed.
    OnTouchMapBegin();
    // Must follow the put-down above, which can open the shop again for a new building.
    mBuildingShop->Hide();
    // From here on OnDragItemOut ignores items dragged out of the shop.
    mIsEditing = false;

    data.ViewSwitchButton->Node()->SetActive(true);
    Main->GetGameMenu()->SetActive(true);
    mEditGobackBtn->Node()->SetActive(false);

    StopListening();
    SwitchOffBuildingColliders();

    // The overlay and the mask are switched off only when their fades have ended; doing it at once
    // would cut the fades short.
    FadeTo(GridLook(), kGridHidden).SetOwner(this).OnComplete([this] { HideGridOverlay(); });
    FadeTo(DarkLook(), kNotDark).SetOwner(this).OnComplete([this] { mDarkMask->SetActive(false); });

    Pony().Agent()->SetEnabled(true);
    // No building is lifted any more at this point, so the obstacles are reset for the final
    // layout.
    Map().ResetDynamicNavObstacle();
}

// Does nothing on resume or without a selection. A lifted building that fits is placed and saved;
// a new one that does not fit is refunded, and an older one returns to its last place.
void MainScene_Editor::HandleApplicationPause(bool paused) {
    if (paused && mSelectBuildUnit) OnTouchMapBegin();
}

bool MainScene_Editor::OnTouchPonyBegin(DragObject*) {
    OnTouchMapBegin();
    return false;
}

// The selection is put down before the shop is hidden, because putting down a new building can
// open the shop. OnStageExit puts down once more, which does nothing if no selection was made in
// between.
void MainScene_Editor::OnClickGoback() {
    View().Pause();
    OnTouchMapBegin();
    mBuildingShop->Hide();
    Main->SwitchSceneStage(WorldStage::Standard);
}

// The grid appears within 0.3 s while the darkening takes 2 s. It may be called again while both
// already show, as happens when a hold is released.
void MainScene_Editor::ShowGrids() const {
    FadeTo(GridLook(), kWhite);
    FadeTo(DarkLook(), kDark, kDarkenTime);
}

void MainScene_Editor::HideGrids() const {
    FadeTo(GridLook(), kGridHidden).SetDelay(kFadeTime);
    FadeTo(DarkLook(), kNotDark);
}

// Switched off while a finger may be dragging a lifted building, so that the same movement does
// not also pan the view.
void MainScene_Editor::AllowCameraGestures(bool allowed) const {
    View().CanMove = allowed;
    View().CanZoom = allowed;
}

// The changed smoothness outlasts the glide; OnTouchMapBegin restores it.
void MainScene_Editor::FrameBuilding(const BuildingUnit& unit, const Vector2& anchor) const {
    View().MoveToTarget(unit.FootprintCenter(), anchor);
    View().MoveSmoothness = kFramingSmoothness;
}

}  // namespace fw
