/*
 * Keeps one building's cell, rotation, markers, animation and materials in step. Init finds the
 * template's nodes and has to run before anything else. After that the setters store the new
 * value, start any slide or turn themselves, and mark the building dirty. Refresh then does the
 * rest: it shows or hides the markers, changes the look if the state has changed, and colours the
 * cells while the building is held. Fading out of the pony's way runs beside this on a delayed
 * call, which a change of state cancels.
 */
#include "world/building/BuildingUnit.h"

#include "core/GameLayers.h"
#include "core/animation/Entity.h"
#include "core/utils/Nodes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "tables/BuildingTemplate.h"
#include "world/building/BuildingMap.h"
#include "world/building/grid/Layout.h"

namespace fw {
namespace {

constexpr float kMarkerHeight = 0.015f;
constexpr Color kTakenCell{1, 0.3f, 0, 1};
constexpr Color kFreeCell{0.3f, 1, 0, 1};
constexpr float kSlideTime = 0.1f;
constexpr float kTurnTime = 0.3f;
constexpr float kClipFadeTime = 0.15f;
constexpr float kTouchBoxInterval = 0.15f;
constexpr float kFadeInDelay = 0.5f;
constexpr const char* kTouchBoxCall = "OnUpdateBoxCollider";
constexpr const char* kFadeInCall = "OnFadeIn";

}  // namespace

void BuildingUnit::Init(int key, BuildingMap* map, int rotate) {
    Map = map;
    Key = key;
    Template = BuildingTemplate::Tem(key);
    mRenderer = Node()->FindDescendant("Renderer");
    mRendererShadow = Node()->FindDescendant("Renderer_Shadow");
    mRendererRoot = Node()->FindDescendant("RendererRoot");
    mRenderEntity = mRenderer->Add<Entity>();
    mLook.Init(mRenderer, mRendererShadow);
    OnRendererAniCompleted();
    InitCopyArrows();
    InitMarkers();
    InitTouchEvents();
    // Comes last because it lays out the markers made above and turns the model, which needs the
    // map, the catalogue row and the nodes.
    SetRotateValue(rotate);
}

void BuildingUnit::InitMarkers() {
    mGridsRoot = SceneNode::Create("Grids Root", Node());
    mGridsRoot->SetActive(false);
    mGridsRoot->SetLocalPosition({0, kMarkerHeight, 0});
    // Rotation 0 serves only to count the cells. SetRotateValue pairs markers and cells by index,
    // so every rotation must have the same number of them.
    mGrids.resize(Footprint(*Template, 0).Cells.size());
    for (GridInfo& cell : mGrids)
        cell.GridObject = ToolUtils::InstantiateNodeTemplate(kMarkerTemplate, mGridsRoot, true);
}

void BuildingUnit::SetState(CurState state) {
    mState = state;
    Dirty();
}

void BuildingUnit::SetRotateValue(int value) {
    mRotateValue = FoldRotation(value);
    mFootprint = Footprint(*Template, mRotateValue);
    for (std::size_t index = 0; index < mGrids.size(); ++index) {
        GridInfo& cell = mGrids[index];
        cell.Pos = mFootprint.Cells[index];
        if (cell.GridObject)
            cell.GridObject->SetLocalPosition(Vector3(cell.Pos.X, 0, cell.Pos.Z) * Map->UnitSize);
    }
    TurnModel();
    Dirty();
}

Bounds BuildingUnit::GroundBox() const {
    return {Vector3(mFootprint.Min.X, 0, mFootprint.Min.Z) * Map->UnitSize,
            Vector3(mFootprint.Max.X, 0, mFootprint.Max.Z) * Map->UnitSize};
}

void BuildingUnit::TurnModel() {
    if (mRendererShadow) {
        // The shadow is mirrored at once instead of turned. The signs of x and z for rotations 0
        // to 3 are (+, +), (-, +), (-, -) and (+, -).
        mRendererShadow->SetLocalScale(
            Vector3(mRotateValue == 1 || mRotateValue == 2 ? -1 : 1, 1, mRotateValue >= 2 ? -1 : 1));
    }
    // The node stays on its corner cell, so the model has to move to the middle of the turned
    // footprint: a box from (0, 0) to (3, 2) puts it at (1.5, 1).
    const Vector3 center = GroundBox().Center();
    const Quaternion rotation = FromEuler(Vector3(0, -90 * mRotateValue, 0));
    // The first call, from Init, sets the pose directly; later turns are animated.
    if (std::exchange(mIsFirstRun, false)) {
        mRendererRoot->SetLocalPosition(center);
        mRendererRoot->SetLocalRotation(rotation);
        return;
    }
    Tweens::Kill(mRendererRoot);
    Tweens::MoveLocal(mRendererRoot, center, kTurnTime).SetEase(Ease::Linear);
    Tweens::RotateLocal(mRendererRoot, rotation, kTurnTime).SetEase(Ease::Linear);
}

BuildingPos BuildingUnit::SetPos(const BuildingPos& pos, bool rightNow) {
    // Asking for the same cell again leaves a running slide alone, even with rightNow.
    if (pos == mMapPos) return pos;
    // Holds the target from the start of the slide, so the grid and the markers never work with a
    // position in between.
    mMapPos = pos;
    Tweens::Kill(Node());
    if (rightNow) {
        Node()->SetLocalPosition(Map->CalcLocalPosByMapPos(pos));
    } else {
        Tweens::MoveLocal(Node(), Map->CalcLocalPosByMapPos(pos), kSlideTime).SetEase(Ease::Linear);
    }
    Dirty();
    return pos;
}

BuildingPos BuildingUnit::SetPos(const Vector3& position, bool rightNow) {
    // The clamp goes by the footprint of the current rotation, so the same position can give
    // another cell after a turn.
    return SetPos(Map->Cells().Clamp(mFootprint, Map->CalcMapPosByLocalPos(position)), rightNow);
}

Vector3 BuildingUnit::FootprintCenter() const {
    return Map->CalcLocalPosByMapPos(mMapPos) + GroundBox().Center();
}

Bounds BuildingUnit::ModelBounds() const {
    return mRenderer->Get<MeshRenderer>()->WorldBounds();
}

std::string BuildingUnit::GetArchivesStr() const {
    return Layout::Write({Key, mMapPos, mRotateValue});
}

bool BuildingUnit::PaserPosAndRotateInMap(std::string_view archives, BuildingPos& pos, int& rotateValue,
                                          int& key) {
    const auto entry = Layout::Read(archives);
    if (!entry) return false;
    pos = entry->Cell;
    rotateValue = entry->Rotation;
    key = entry->Key;
    return true;
}

void BuildingUnit::Refresh() {
    mGridsRoot->SetActive(IsPickedUp());
    // The two fields start out different, so a new building gets the lifted look on its first
    // refresh. One that is placed before that, as when the town is loaded, finds them equal and
    // keeps its template's materials and the "Idle" from Init.
    if (std::exchange(mLastState, mState) != mState) ApplyStateLook();
    if (!IsPickedUp()) {
        CancelCalls(kTouchBoxCall);
    } else {
        ColorMarkers();
        // Moving and turning refresh the building again and again, and the repeating call should
        // be set up only once.
        if (!IsCallPending(kTouchBoxCall)) {
            CallEvery(kTouchBoxCall, kTouchBoxInterval, kTouchBoxInterval, [this] { OnUpdateBoxCollider(); });
        }
    }
    RefreshCollider();
}

void BuildingUnit::ApplyStateLook() {
    // A fade that ended later would put the standing look back on a lifted building.
    CancelCalls(kFadeInCall);
    // The cancelled call would have put the layer back, so it is done here; otherwise rays would
    // go on passing over the building.
    if (std::exchange(mIsFadeout, false)) Node()->SetLayer(kBuildLayer);

    // A "Put" or "Special" still playing would otherwise lead back to "Idle" and take a lifted
    // building out of its pose.
    mRenderEntity->OnAnimationCompleted.Remove(this);
    if (IsPickedUp()) {
        mRenderEntity->PlayAnimation("Take", kClipFadeTime, Entity::kDefaultCompletion);
        mLook.ShowPickedUp();
    } else {
        PlayThenIdle("Put");
        mLook.ShowPlaced();
    }
}

void BuildingUnit::ColorMarkers() {
    if (mMapPos == BuildingPos()) return;
    for (const GridInfo& marker : mGrids) {
        if (!marker.GridObject) continue;
        const BuildingPos cell(mMapPos.X + marker.Pos.X, mMapPos.Z + marker.Pos.Z);
        // Contains goes first because the count may be asked only for cells of the grid. The held
        // building has given up its own cells, so they don't count against it. At cell (4, 2), the
        // marker (1, 0) stands for cell (5, 2).
        const bool isFree = Map->Cells().Contains(cell) && Map->GetGridObstacleNum(cell.X, cell.Z) == 0;
        marker.GridObject->Get<MeshRenderer>()->OwnMaterial()->SetMainColor(isFree ? kFreeCell : kTakenCell);
    }
}

void BuildingUnit::PlayThenIdle(std::string_view clip) {
    mRenderEntity->OnAnimationCompleted.Remove(this);
    mRenderEntity->OnAnimationCompleted.Add(this, [this] { OnRendererAniCompleted(); });
    // A clip that is already playing runs on instead of starting over, so quick taps don't make it
    // jump.
    if (!mRenderEntity->IsPlaying(clip))
        mRenderEntity->PlayAnimation(clip, kClipFadeTime, Entity::kDefaultCompletion);
}

void BuildingUnit::OnRendererAniCompleted() {
    // Makes the return to "Idle" happen once per clip, and keeps the loop from calling back here.
    mRenderEntity->OnAnimationCompleted.Remove(this);
    mRenderEntity->PlayAnimation("Idle", WrapMode::Loop, 0, Entity::kDefaultCompletion);
}

void BuildingUnit::Touch() {
    PlayThenIdle("Special");
}

// Meant to be called for as long as the building is in the way. The first call fades it, and each
// further one only puts off the return: calls at 0, 0.3 and 0.6 seconds bring it back at 1.1.
void BuildingUnit::FadeOutWhenCoverPony() {
    if (!Template->NeedHide) return;
    if (!std::exchange(mIsFadeout, true)) {
        Node()->SetLayer(kIgnoreRaycastLayer);
        mLook.FadeOut();
    }
    CancelCalls(kFadeInCall);
    CallAfter(kFadeInCall, kFadeInDelay, [this] { OnFadeIn(); });
}

void BuildingUnit::OnFadeIn() {
    mIsFadeout = false;
    // Rays hit the building again from the start of the fade, not from its end.
    Node()->SetLayer(kBuildLayer);
    mLook.FadeIn();
}

}  // namespace fw
