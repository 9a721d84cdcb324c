#pragma once

#include "core/components/DirtyObject.h"
#include "engine/math/Shapes.h"
#include "world/building/BuildingLook.h"
#include "world/building/grid/CellGrid.h"

namespace fw {

class BoxCollider;
class BuildingMap;
class DragObject;
class Entity;
struct BuildingTemplate;

/// One building of the town, standing on the grid or held by the editor. BuildingMap makes it. Its node
/// sits on the least corner of its cell and never turns; the model below it does.
///
/// A building's template holds, at any depth:
///  - "RendererRoot", with the model centred on its origin;
///  - below that "Renderer", with a MeshRenderer and a ClipPlayer that has "Idle", "Put", "Take" (which ends
///    in the lifted pose) and "Special";
///  - optionally "Renderer_Shadow" with a MeshRenderer, whose node's scale is overwritten to mirror it;
///  - optionally "CopyTip" with the children "tipLeft", "tipDown", "tipRight" and "tipUp", each with a box
///    collider and at scale 1.
class BuildingUnit : public DirtyObject {
public:
    using BuildingPos = fw::BuildingPos;
    using OnSelectDirection = std::function<void(UnitDirection)>;

    enum class CurState { PickUp, Placed };

    /// One cell of the footprint.
    struct GridInfo {
        /// From the building's cell, in the current rotation.
        BuildingPos Pos;
        /// The marker that shows whether the cell is free.
        Handle<SceneNode> GridObject;
    };

    /// A MeshRenderer that covers one cell from its origin towards +x and +z.
    static constexpr const char* kMarkerTemplate = "Entities/Items/NodeTemplate/Grid";

    void Init(int key, BuildingMap* map, int rotate);

    /// The look follows on the next frame.
    CurState State() const { return mState; }
    void SetState(CurState state);
    bool IsPickedUp() const { return mState == CurState::PickUp; }
    /// Quarter turns, 0 to 3. Turn a building only while it is picked up.
    int RotateValue() const { return mRotateValue; }
    void SetRotateValue(int value);
    const Footprint& GetFootprint() const { return mFootprint; }

    const BuildingPos& GetPos() const { return mMapPos; }
    /// Unless `rightNow`, the building slides there.
    BuildingPos SetPos(const BuildingPos& pos, bool rightNow);
    /// To the cell of a position, or the nearest one that keeps the footprint on the grid.
    BuildingPos SetPos(const Vector3& position, bool rightNow);

    const BuildingPos& GetLastPlacePos() const { return mLastPlacePos; }
    void SetLastPlacePos(const BuildingPos& pos) { mLastPlacePos = pos; }
    int GetLastPlaceRotate() const { return mLastPlaceRotate; }
    void SetLastPlaceRotate(int rotate) { mLastPlaceRotate = rotate; }
    /// True until it is first put down.
    bool IsNewBuilding() const { return mIsNewBuilding; }
    void SetIsNewBuilding(bool isNew) { mIsNewBuilding = isNew; }
    /// Whether a tap plays its tap animation while the pony walks.
    bool NeedTouchEffect() const { return mNeedTouchEffect; }
    void SetNeedTouchEffect(bool need) { mNeedTouchEffect = need; }
    /// Whether the shop opens again when it is first put down.
    bool NeedOpenShop() const { return mNeedOpenShop; }
    void SetNeedOpenShop(bool need) { mNeedOpenShop = need; }

    SceneNode* GridsRoot() const { return mGridsRoot; }
    const std::vector<GridInfo>& GridsList() const { return mGrids; }
    SceneNode* Renderer() const { return mRenderer; }
    SceneNode* RendererRoot() const { return mRendererRoot; }
    /// The middle of its cells in the world, on the ground, even while it still slides there.
    Vector3 FootprintCenter() const;
    /// The model's box in the world.
    Bounds ModelBounds() const;
    /// The stages switch it on and off.
    BoxCollider* TouchBox() const;
    /// Null once the building is being removed.
    DragObject* DragObj() const;

    /// Its entry of the saved layout.
    std::string GetArchivesStr() const;
    /// False, with nothing written, for an entry that cannot be read.
    static bool PaserPosAndRotateInMap(std::string_view archives, BuildingPos& pos, int& rotateValue,
                                       int& key);

    /// `direction` is a set of UnitDirection. A tap on an arrow calls back and hides them all.
    void ShowCopyArrows(int direction, OnSelectDirection callBack);
    void HideCopyArrows();
    /// See-through, and passed over by rays, until half a second after the last call.
    void FadeOutWhenCoverPony();
    /// Plays the tap animation.
    void Touch();

    void Refresh() override;

    OnSelectDirection OnSelected;
    Handle<BuildingMap> Map;
    int Key = 1001;
    const BuildingTemplate* Template = nullptr;

private:
    struct CopyArrow {
        Handle<DragObject> Drag;
        /// Its touch box as the template has it.
        Bounds Box;
    };

    void InitMarkers();
    void InitTouchEvents();
    void InitCopyArrows();
    /// The flat box round the footprint, in the building's own space.
    Bounds GroundBox() const;
    void TurnModel();

    void ApplyStateLook();
    void ColorMarkers();
    /// Plays the clip once, and then "Idle" again.
    void PlayThenIdle(std::string_view clip);
    void OnRendererAniCompleted();
    void OnFadeIn();

    void RefreshCollider();
    /// What is picked up is drawn over everything, so its touch boxes move towards the camera as well.
    void OnUpdateBoxCollider();
    void OnTouchSelfBegin();
    void OnSelfMoving() { mIsMoved = true; }
    void OnTouchSelfEnd();
    bool OnTouchArrowsBegin(DragObject* sender);
    bool OnArrowsMoving(DragObject* sender);
    bool OnTouchArrowsEnd(DragObject* sender);

    CurState mState = CurState::PickUp;
    /// The state whose look was applied last.
    CurState mLastState = CurState::Placed;
    int mRotateValue = 0;
    Footprint mFootprint;
    BuildingPos mMapPos;
    BuildingPos mLastPlacePos;
    int mLastPlaceRotate = 0;
    bool mIsNewBuilding = true;
    bool mNeedTouchEffect = false;
    bool mNeedOpenShop = true;
    bool mIsFirstRun = true;
    bool mIsFadeout = false;
    bool mIsMoved = false;
    double mTouchTime = 0;

    Handle<SceneNode> mGridsRoot;
    std::vector<GridInfo> mGrids;
    Handle<SceneNode> mRenderer;
    Handle<SceneNode> mRendererShadow;
    Handle<SceneNode> mRendererRoot;
    Handle<Entity> mRenderEntity;
    BuildingLook mLook;
    std::vector<CopyArrow> mCopyArrows;
    Handle<BoxCollider> mUnitBoxCollider;
    Bounds mUnitBounds;
};

}  // namespace fw
