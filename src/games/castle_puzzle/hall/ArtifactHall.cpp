// The hall's wiring and the camera's tour of it.

#include "games/castle_puzzle/hall/ArtifactHall.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "games/castle_puzzle/hall/HallRecords.h"

namespace fw {
namespace {

using namespace puzzle;

/// The last artifact is never suggested.
constexpr int kSuggestedArtifacts = 4;
constexpr float kTourTime = 2;
const Vector3 kBoardShown{0, -40, 0};
const Vector3 kBoardHidden{0, 30, 0};
constexpr float kBoardTime = 0.35f;
/// Degrees for each UI unit of a drag.
constexpr float kLookRate = -0.025f;
constexpr float kLookTime = 0.15f;

}  // namespace

void ArtifactHall::Wire() {
    const SceneNode* castle = Scene().mPartMain;
    mArtifactRoot = castle->FindDescendant("Art")->FindDescendant("Stone");
    auto* surface = castle->FindDescendant("DragObjectCollider")->GetOrAdd<DragObject>();
    // The surface itself stays put and serves to report touches and their movement, which turn the
    // camera.
    surface->CanDragMove = false;
    surface->NoTouchEffect = true;
    Listen(surface->OnTouchBegin, &ArtifactHall::OnScreenTouchBegin);
    Listen(surface->OnMoving, &ArtifactHall::OnScreenTouchMoving);
    // One stop more than there are artifacts: stop 0 is the view of the whole hall, and any other
    // index is the number of its artifact.
    for (int stop = 0; stop <= kArtifactCount; ++stop)
        mCameraPosList.emplace_back(Numbered(castle->FindDescendant("CameraPos"), "Pos0", stop));

    const SceneNode* interface = Scene().UIRoot;
    mGemContainer = interface->FindDescendant("Gem Container");
    mDragDropRoot = interface->FindDescendant("DragDropRoot");
    mArtifactInfo = interface->FindDescendant("Artifact");
}

// Call it once, after Wire has found the root. A second call would give each artifact another
// touch component and list it twice.
void ArtifactHall::InitArtifact() {
    for (int number = 1; number <= kArtifactCount; ++number) {
        SceneNode* artifact = Numbered(mArtifactRoot, "100", number);
        Listen(AddSwellingTouch(artifact, false)->OnTouchBegin, &ArtifactHall::OnArtifactTouchBegin);
        UpdateArtifactInsetInfo(artifact);
        mArtifactList.emplace_back(artifact);
    }
}

void ArtifactHall::MoveCameraTo(const SceneNode* artifact, Action callback) {
    // The stop is the last digit of the name, so "1003" leads to stop 3 and null to stop 0. Names
    // must therefore end in a number of one digit.
    const int stop = artifact ? artifact->Name().back() - '0' : 0;
    Scene().MoveCamera(mCameraPosList[stop], kTourTime, std::move(callback));
}

bool ArtifactHall::OnArtifactTouchBegin(DragObject* sender) {
    const Handle<SceneNode> artifact = sender->Node();
    // Set before the early return, so a tap on the artifact already in view still makes it the one
    // to activate.
    mActivatingArtifact = artifact;
    if (mCameraIsNear && mNearArtifact == artifact) return false;
    mNearArtifact = artifact;
    // A drag on the way would stop the camera short of its goal, with every artifact out of reach.
    mCameraCanRotate = false;
    // No other artifact can be tapped during the 2 second tour; the arrival callback brings them
    // back.
    EnableArtifactCollider(false);
    ShowArtifactNameBoard(false);
    MoveCameraTo(artifact, [this, artifact] {
        mCameraIsNear = true;
        mCameraCanRotate = true;
        EnableArtifactCollider(true);
        ShowArtifactNameBoard(true);
        if (HallRecords::IsActivated(artifact->Name())) {
            Log::Info("Current Artifact is active!!!");
        } else {
            // The others can be touched again, but an artifact not yet activated keeps its own
            // collider off while the camera is near. The return button switches it on again.
            EnableCollider(artifact, false);
        }
    });
    return false;
}

bool ArtifactHall::OnReturnButtonTouchBegin(DragObject*) {
    // Nothing sets this again on the way back, so dragging turns the camera only after a tour to
    // an artifact has ended.
    mCameraCanRotate = false;
    mCameraIsNear = false;
    mNearArtifact = nullptr;
    mActivatingArtifact = nullptr;
    MoveCameraTo(nullptr, {});
    ShowArtifactNameBoard(false);
    EnableArtifactCollider(true);
    return false;
}

bool ArtifactHall::OnGemBagButtonTouchBegin(DragObject*) {
    // Null means that all the artifacts which may be suggested are active; the camera then stays
    // where it is.
    if (SceneNode* artifact = GetRandomUnactiveArtifact()) {
        mActivatingArtifact = artifact;
        MoveCameraTo(artifact, {});
    }
    return false;
}

// Despite the name nothing is drawn at random: it picks the inactive artifact with the most
// stones. On a tie the lower number wins, so with 3, 5, 5 and 2 stones it is the second.
SceneNode* ArtifactHall::GetRandomUnactiveArtifact() const {
    SceneNode* best = nullptr;
    std::size_t most = 0;
    for (int number = 1; number <= kSuggestedArtifacts; ++number) {
        SceneNode* artifact = Numbered(mArtifactRoot, "100", number);
        const std::size_t stones = HallRecords::InsetsOf(artifact->Name()).size();
        // The test of `best` lets the first inactive artifact through even if it has no stones.
        if (HallRecords::IsActivated(artifact->Name()) || (best && stones <= most)) continue;
        best = artifact;
        most = stones;
    }
    return best;
}

void ArtifactHall::EnableArtifactCollider(bool on) {
    for (SceneNode* artifact : mArtifactList) EnableCollider(artifact, on);
}

void ArtifactHall::ShowArtifactNameBoard(bool show) {
    Tweens::MoveLocal(mArtifactInfo, show ? kBoardShown : kBoardHidden, kBoardTime);
}

bool ArtifactHall::OnScreenTouchBegin(DragObject*) {
    // Each drag starts from the angle the camera has at the press, so the view does not jump.
    if (mCameraCanRotate) mCameraRotatedAngle = Scene().mPartMainCamera->Node()->LocalEuler();
    return false;
}

bool ArtifactHall::OnScreenTouchMoving(DragObject*, Vector2 delta) {
    if (!mCameraCanRotate) return false;
    SceneNode* camera = Scene().mPartMainCamera->Node();
    // Adds to the stored goal and not to the camera's angle, which lags behind while a tween runs.
    // A drag of 100 units to the right turns the goal by -2.5 degrees.
    mCameraRotatedAngle.y += delta.x * kLookRate;
    // Each movement replaces the tween of the one before; otherwise several would pull the camera
    // towards different angles.
    Tweens::Kill(camera);
    Tweens::RotateLocal(camera, FromEuler(mCameraRotatedAngle), kLookTime);
    return false;
}

}  // namespace fw
