// The container of gem stones, and a stone's way out of it.

#include "core/widgets/WidgetToolsExtends.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetGrid.h"
#include "games/castle_puzzle/hall/ArtifactHall.h"
#include "games/castle_puzzle/hall/HallRecords.h"

namespace fw {
namespace {

using namespace puzzle;
using namespace HallRecords;

// Put before a pattern's name it gives the saved name, "01" becoming "PR_Gem_01", so it must agree
// with what GemName builds.
constexpr std::string_view kGemPrefix = "PR_Gem_";
/// How far up the finger goes, in UI units, before a stone or a key comes loose.
constexpr float kFreeingPull = 150;
constexpr int kHeldDepth = 10;
constexpr float kGrowTime = 0.5f;
constexpr float kVanishTime = 0.1f;
constexpr float kSinkTime = 0.35f;

void ShowCount(SceneNode* gem, int count) {
    gem->SetActive(count > 0);
    gem->GetInChildren<Label>(true)->SetText(std::to_string(count));
}

// The collider goes first, so that the node cannot be touched while it shrinks. It exists until
// the tween ends, which lets callers still read its name.
void ShrinkAway(SceneNode* node, float seconds) {
    EnableCollider(node, false);
    Tweens::Scale(node, kZero, seconds).OnComplete([node] { node->Destroy(); });
}

}  // namespace

void ArtifactHall::InitGemContainer() {
    mGenGrid = mGemContainer->Get<WidgetGrid>();
    for (int kind = 1; kind <= kGemKinds; ++kind) {
        SceneNode* pattern = Numbered(mGemContainer, "0", kind);
        CloneGem(pattern, pattern->LocalPosition());
    }
    mGenGrid->Reposition();
}

// The copy starts at scale zero and grows to the origin's scale, while the origin itself is
// hidden. Its number comes from the saved count, so a caller that changes the count must save it
// before cloning.
SceneNode* ArtifactHall::CloneGem(SceneNode* origin, const Vector3& pos) {
    SceneNode* gem = origin->Clone(mGemContainer);
    gem->SetName(origin->Name().starts_with(kGemPrefix) ? origin->Name()
                                                        : std::string(kGemPrefix) + origin->Name());
    gem->SetLocalPosition(pos);
    gem->SetLocalScale(kZero);
    origin->SetActive(false);
    Tweens::Scale(gem, origin->LocalScale(), kGrowTime);

    DragObject* drag = AddSwellingTouch(gem, false);
    drag->TouchEffectPositionBy = {0, 0, -100};
    drag->IsSmoothMove = true;
    Listen(drag->OnTouchBegin, &ArtifactHall::OnGemTouchBegin);
    Listen(drag->OnMoving, &ArtifactHall::OnGemMoving);
    Listen(drag->OnTouchEnd, &ArtifactHall::OnGemTouchEnd);
    ShowCount(gem, GemCount(gem->Name()));
    return gem;
}

void ArtifactHall::UpdateGemNum() {
    for (int kind = 1; kind <= kGemKinds; ++kind) {
        const int count = GemCount(GemName(kind));
        // A kind at zero needs no refresh: its last stone left the container as a node, and
        // TakeGemFromContainer made no successor. Once the count rises again, the missing node is
        // cloned from its pattern below.
        if (count == 0) continue;
        SceneNode* pattern = Numbered(mGemContainer, "0", kind);
        SceneNode* gem = mGemContainer->FindChild(GemName(kind));
        ShowCount(gem ? gem : CloneGem(pattern, pattern->LocalPosition()), count);
    }
    // The chest can pay stones before InitGemContainer has set the grid.
    if (mGenGrid) mGenGrid->Reposition();
}

bool ArtifactHall::OnGemTouchBegin(DragObject* sender) {
    SceneNode* gem = sender->Node();
    // A spring still moving the stone to its place in the grid would work against the finger.
    if (auto* spring = gem->Get<PositionSpring>()) spring->DestroyNow();
    mLastTouchPos = TouchPoint();
    gem->SetParent(mDragDropRoot);
    // OnGemTouchEnd takes the same depth off again if the stone goes back to the container
    // unfreed.
    WidgetToolsExtends::SetChildrenZOrder(gem, kHeldDepth);
    return false;
}

bool ArtifactHall::PullOut(DragObject* item) {
    // The rise is measured from where the touch began, and a rise of exactly 150 does not free the
    // item yet.
    if (RiseAbove(mLastTouchPos) <= kFreeingPull) return false;
    item->CanDragMove = true;
    item->Node()->SetParent(mDragDropRoot);
    // Worked out after the change of parent, because both the point and the depth are local to the
    // drag root. A finger that gives no point there puts the item at the root's origin.
    const Vector3 place(TouchDispatcher::PointOn(*mDragDropRoot, TouchPoint()).value_or(Vector2()),
                        item->Node()->LocalPosition().z);
    item->SetRealPos(place);
    return true;
}

Ray ArtifactHall::RayBehind(const SceneNode* item, const Camera* camera) {
    // The item's place is first turned into a screen point by the interface's camera, since the
    // given camera looks at another scene space.
    return camera->RayThrough(UiRoot::MainCamera()->WorldToScreen(item->Position()));
}

void ArtifactHall::TakeGemFromContainer(DragObject* gem) {
    const std::string& name = gem->Node()->Name();
    // The stone is paid for as soon as it comes loose. From 3 the count falls to 2 and a successor
    // showing 2 takes its place; from 1 it falls to 0 and none is made.
    if (AddGems(name, -1) > 0)
        CloneGem(mGemContainer->FindChild(name.substr(kGemPrefix.size())), gem->StartPos());
    // The number belongs to the pile, and the stone in the hand is a single one.
    ShrinkAway(gem->Node()->FindChild("num"), kVanishTime);
    mGenGrid->Reposition();
}

bool ArtifactHall::OnGemMoving(DragObject* sender, Vector2) {
    if (!sender->CanDragMove) {
        if (PullOut(sender)) TakeGemFromContainer(sender);
        return true;
    }
    for (const RayHit& hit : Physics::RaycastAll(RayBehind(sender->Node(), Scene().mPartMainCamera))) {
        // The stones already set bear the same name, and so do the sockets of the other artifacts.
        if (hit.Node->Name() != sender->Node()->Name() || hit.Node->Parent()->Parent() != mActivatingArtifact)
            continue;
        // The count already fell when the stone was pulled out, so setting it takes nothing more.
        // The loop then stops, so that one stone fills one socket.
        FillSocket(hit.Node);
        sender->RemoveEventFocus();
        ShrinkAway(sender->Node(), kSinkTime);
        break;
    }
    return false;
}

bool ArtifactHall::OnGemTouchEnd(DragObject* sender) {
    SceneNode* gem = sender->Node();
    if (!sender->CanDragMove) {
        gem->SetParent(mGemContainer);
        WidgetToolsExtends::SetChildrenZOrder(gem, -kHeldDepth);
        return false;
    }
    ShrinkAway(gem, kVanishTime);
    // A freed stone that met no socket is given back. It hangs under the drag root by now, so
    // UpdateGemNum does not find it in the container and refreshes its successor or clones a new
    // one.
    AddGems(gem->Name(), 1);
    UpdateGemNum();
    return true;
}

}  // namespace fw
