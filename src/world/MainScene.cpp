/*
 * Sets up the world scene and moves it between its stages. SuperStart fills PData, which the other
 * methods and the stage performers share, and registers one performer for each stage; Update then
 * drives the current one. SetSceneStage changes the stage at once, while SwitchSceneStage does the
 * same behind the curtain of SwitchPage. The remaining methods handle the edit button, place the
 * camera at a marker and turn screen points into points on the ground.
 */
#include "world/MainScene.h"

#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/Geometry.h"
#include "core/utils/Nodes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tweeners.h"
#include "ponies/ring/GuidePlanel.h"
#include "toolkit/popups/Dialogs.h"
#include "toolkit/touch/DragObject.h"
#include "toolkit/widgets/MainProgressBar.h"
#include "toolkit/widgets/SwitchPage.h"
#include "world/building/BuildingMap.h"
#include "world/building/MainScene_Editor.h"
#include "world/camera/CameraMoveZoom.h"
#include "world/pony/MainPlayer.h"
#include "world/stages/MainScene_Adventure.h"
#include "world/stages/MainScene_Fly.h"
#include "world/stages/MainScene_NearView.h"
#include "world/stages/MainScene_Standard.h"
#include "world/stages/StageViewSwitch.h"

namespace fw {
namespace {

// The time of one slide, so a stage changes about a second after it was asked for.
constexpr float kCurtainSeconds = 1;
const Vector3 kEditButtonPlace{80, 65, 0};
const Vector3 kEditButtonAway{-80, 65, 0};
/// Keeps the grid overlay clear of the ground.
constexpr float kGridLift = 0.01f;

std::string StageName(WorldStage stage) {
    // Indexed by the value of the enum, so the order here must match it. The names are also the
    // keys under which the performers are registered and looked up.
    constexpr const char* kNames[] = {"Standard", "Fly", "Editor", "NearView", "Adventure"};
    return kNames[static_cast<int>(stage)];
}

}  // namespace

// The order matters: the grid is sized from the building map, and InitStage enters the first
// stage, which needs the pony and may use whatever the earlier steps put into PData.
void MainScene::SuperStart() {
    PBase::SuperStart();
    InitEditBtn();
    InitCamera();
    InitBuildingMap();
    InitPony();
    InitGridsShower();
    InitViewSwitch();
    PData.PlayerInfoBox = mPlayerInfoBox;
    InitStage();
    InitBoard();
}

void MainScene::Update() {
    mStagePerformer.Update(Time::Delta());
}

void MainScene::InitEditBtn() {
    SceneNode* button = ToolUtils::InstantiateNodeTemplate(
        "UI/Game/NodeTemplates/Main/EditBtn", SceneNode::Find("UI Root/Screen_BottomLeft"), true);
    button->SetLocalPosition(kEditButtonPlace);
    button->SetActive(false);
    button->Get<Button>()->OnClick.Add(this, [this] { OnClickEditBtn(); });
    // The rotation stays off until ShakeEditorBtn turns it on; a click stops it again.
    button->Get<RotationTweener>()->SetEnabled(false);
    PData.EditButton = button;
}

void MainScene::InitCamera() {
    PData.EditorCameraPosSign = SceneNode::Find("EditorCamera");
    PData.NearViewCameraPosSign = SceneNode::Find("NearCamera");
    PData.FlyCameraPosSign = SceneNode::Find("FlyCamera");
    PData.StandardCameraPosSign = SceneNode::Find("StandardCamera");
    PData.AdventureCameraPosSign = SceneNode::Find("AdventureCamera");
    PData.MoveZoomCamera = Camera::Main()->Node()->Get<CameraMoveZoom>();
    // Kept so that the original smoothness can be restored after a stage has changed it.
    PData.OldCameraMoveSmoothness = PData.MoveZoomCamera->MoveSmoothness;
}

void MainScene::InitBuildingMap() {
    PData.BuildMap = SceneNode::Find("Building")->Get<BuildingMap>();
    PData.BuildMap->LoadBuildingUnitsFromArchives();
    PData.BuildMap->ResetDynamicNavObstacle();
}

void MainScene::InitPony() {
    PData.MainPony = Player::Replace<MainPlayer>(SceneNode::Find("PonySpawn/Pony"));
    PData.MainPony->MainSceneTarget = this;
    PData.MainPony->Init();
}

void MainScene::InitGridsShower() {
    const BuildingMap& map = *PData.BuildMap;
    const Vector2 cells(map.XAxisUnitNumber, map.ZAxisUnitNumber);
    // The offset counts in cells, as the size does, so both are scaled together. For 10 by 8 cells
    // of size 2 without an offset, the middle is at (10, 8) and the overlay measures 20 by 16.
    const Vector2 middle = (cells / 2.0f + Vector2(map.MapOffsetPos.X, map.MapOffsetPos.Z)) * map.UnitSize;
    PData.GridsShower = map.Node()->FindChild("GridShower");
    // The turn by 90 degrees lays the overlay flat, so its local y scale covers the z axis of the
    // map.
    PData.GridsShower->SetLocalTransform({middle.x, kGridLift, middle.y}, FromEuler(90, 0, 0),
                                         Vector3(cells * map.UnitSize, 1));
    auto* renderer = PData.GridsShower->Get<MeshRenderer>();
    // One repeat of the texture for each cell.
    renderer->OwnMaterial()->SetTextureTiling(cells);
    renderer->SetEnabled(false);
}

void MainScene::InitViewSwitch() {
    PData.ViewSwitchButton = StageViewSwitch::Generate();
    PData.ViewSwitchButton->OnClickFly.Add(this, [this] {
        // The bar is created once the curtain has closed, so its time does not start behind a
        // moving curtain. When it has slid away, the flight ends with a direct change to Standard,
        // without a second curtain.
        SwitchSceneStage(SceneStage::Fly, [this] {
            PData.FlyProgressBar = MainProgressBar::Generate();
            PData.FlyProgressBar->OnHide.Add(this, [this] { SetSceneStage(SceneStage::Standard); });
        });
    });
    PData.ViewSwitchButton->OnClickNearView.Add(this, [this] { SwitchSceneStage(SceneStage::Editor); });
}

template <class T>
void MainScene::GenerateMainSceneStage(SceneStage stage) {
    MainSceneStage* performer = SceneNode::Create(StageName(stage) + "_delegate!", Node())->Add<T>();
    // Main is set before Init and before any stage callback can reach the performer.
    performer->Main = this;
    const Handle<MainSceneStage> held = performer;
    mStagePerformer.Add(
        StageName(stage), [held](Stage& entered) { held->OnStageEnter(entered); },
        [held](Stage& updated) { held->OnStageUpdate(updated); },
        [held](Stage& left) { held->OnStageExit(left); });
    performer->Init();
}

void MainScene::InitStage() {
    GenerateMainSceneStage<MainScene_Editor>(SceneStage::Editor);
    GenerateMainSceneStage<MainScene_Fly>(SceneStage::Fly);
    GenerateMainSceneStage<MainScene_Standard>(SceneStage::Standard);
    GenerateMainSceneStage<MainScene_NearView>(SceneStage::NearView);
    GenerateMainSceneStage<MainScene_Adventure>(SceneStage::Adventure);
    // This has to follow the registrations, because the stage is looked up by its name.
    SetSceneStage(SceneStage::Standard);
}

void MainScene::InitBoard() {
    SceneNode::Find("Board")->Get<DragObject>()->OnTouchBegin.Add(this, [](DragObject*) {
        UIGetFreeVideo::Show();
        // False leaves the press effect of the board in place.
        return false;
    });
}

void MainScene::SetSceneStage(SceneStage stage) {
    // The pony and the GameManager learn of the stage before the performer is told to change.
    PData.MainPony->SetCurSceneStage(stage);
    GameManager::Instance().CurSceneStage = stage;
    mStagePerformer.SetNextStage(StageName(stage));
}

void MainScene::SwitchSceneStage(SceneStage stage, Action onCovered) {
    // The change runs later, when the halves have met, so the lambda keeps its own copies of the
    // stage and the callback. The callback comes after the stage has been set.
    const auto change = [this, stage, onCovered = std::move(onCovered)] {
        SetSceneStage(stage);
        if (onCovered) onCovered();
    };
    SwitchPage::Show(change, kCurtainSeconds, 0);
}

void MainScene::OnClickGoback() {
    PBase::OnClickGoback();
    // Only Standard leads out of the scene; from any other stage the way back goes through
    // Standard.
    if (mStagePerformer.GetCurStage() == StageName(SceneStage::Standard)) {
        GotoScene(kHubSceneName);
    } else {
        SwitchSceneStage(SceneStage::Standard);
    }
}

void MainScene::OnClickEditBtn() {
    SwitchSceneStage(SceneStage::Editor);
    PData.EditButton->Get<RotationTweener>()->SetEnabled(false);
    GuidePlanel::Hide();
    GameManager& game = GameManager::Instance();
    // The guide moves on only from its second step, so later clicks leave its progress alone.
    if (game.GetGameGuide() == GameGuide::Second) game.SetGameGuide(GameGuide::Last);
    Common::PlaySoundEffect("Common:button");
}

void MainScene::ShowEditorBtn() {
    // The shaking may have stopped at an angle, which would otherwise stay.
    PData.EditButton->SetLocalRotation(kNoRotation);
    MainSceneStage::SlideIn(PData.EditButton, kEditButtonAway, kEditButtonPlace);
    if (GameManager::Instance().GetGameGuide() == GameGuide::Second) {
        // The button is still sliding in, so the guide points at where it will come to rest. That
        // place is local to the parent, hence the conversion.
        GuidePlanel::ShowNext(PData.EditButton->Parent()->ToWorld(kEditButtonPlace));
    }
}

void MainScene::ShakeEditorBtn() {
    PData.EditButton->Get<RotationTweener>()->SetEnabled(true);
}

// The marker supplies both the view, by its own position and rotation, and the zoom limits, by its
// CameraParams, which it must have.
void MainScene::ReloadCameraParams(const SceneNode* marker) {
    const CameraParams* params = marker->Get<CameraParams>();
    PData.MoveZoomCamera->MinCameraDis = params->MinCameraDistance;
    PData.MoveZoomCamera->MaxCameraDis = params->MaxCameraDistance;
    Camera* camera = Camera::Main();
    camera->FieldOfView = params->FieldOfView;
    camera->Node()->SetPosition(marker->Position());
    camera->Node()->SetRotation(marker->Rotation());
}

Vector3 MainScene::CalcHitPosByScreenRayToGround(const Vector2& screenPoint) const {
    const Camera* camera = Camera::Main();
    // The ray starts at the camera itself; only its direction is taken from the screen point.
    const Ray ray{camera->Node()->Position(), camera->RayThrough(screenPoint).Direction};
    return ray.PointAt(ToolUtils::DistanceToPlane(ray, PData.GroundPlane));
}

Vector3 MainScene::CalcHitPosByViewPortRayToGround(const Vector2& viewportPoint) const {
    return CalcHitPosByScreenRayToGround(
        Vector2(Camera::Main()->ViewportToScreen(Vector3(viewportPoint, 0))));
}

Vector3 MainScene::TouchedGround() const {
    return CalcHitPosByScreenRayToGround(MainSceneStage::TouchPosition());
}

}  // namespace fw
