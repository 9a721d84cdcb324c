// Turning the globe and mending it.

#include "games/castle_puzzle/tasks/GlobeTask.h"

#include "core/sound/Common.h"
#include "core/utils/Moves.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace fw {
namespace {

using namespace puzzle;

constexpr float kFollowTime = 0.15f;
/// UI units of a drag for each degree.
constexpr float kDragPerDegree = -3;
constexpr float kNudgeDegrees = 2;
constexpr float kMendedEffectLife = 5;
const Vector3 kSprayAway{10, 0.85f, 0};

// The ray from the camera through the point of the screen where the node appears.
Ray RayThrough(const SceneNode* node, const Camera* camera) {
    return camera->RayThrough(camera->WorldToScreen(node->Position()));
}

}  // namespace

// To be called once, before a piece has moved: each call appends to mBallPieceList, and the poses
// stored here are the ones that Reset restores.
void GlobeTask::Wire() {
    const SceneNode* part = Scene().mPart01;
    mBall = part->FindDescendant("PR_Globe");
    mInactBall = part->FindDescendant("PR_GlobBlot");
    mPointPalne = part->FindDescendant("PlanePoint");
    mMaskPlane = part->FindDescendant("MaskCollider");
    mSpray = part->FindDescendant("PR_Spray");

    mBall->SetEuler({0, Random::Range(-180.0f, 180.0f), 0});
    DragObject* ball = AddSwellingTouch(mBall, false);
    Listen(ball->OnTouchBegin, &GlobeTask::OnBallTouchBegin);
    Listen(ball->OnMoving, &GlobeTask::OnBallMoving);
    Listen(ball->OnTouchEnd, &GlobeTask::OnBallTouchEnd);
    WireSpray();

    for (int number = 1; number <= kPieceCount; ++number) {
        SceneNode* piece = Numbered(part->FindDescendant("Pieces"), "PR_GlobePiece_0", number);
        DragObject* drag = AddSwellingTouch(piece, true);
        drag->NoTouchEffect = true;
        Listen(drag->OnTouchBegin, &GlobeTask::OnBallPieceTouchBegin);
        Listen(drag->OnMoving, &GlobeTask::OnBallPieceMoving);
        Listen(drag->OnTouchEnd, &GlobeTask::OnBallPieceTouchEnd);
        mBallPieceList.push_back(
            {piece, mBall->FindDescendant(piece->Name()), piece->Position(), piece->Rotation()});
    }
    OpenSocketFor(nullptr);
}

// Undoes what Fit and the end of the spraying leave behind: pieces parented to sockets, their
// colliders off, the globe's renderer off and the clean globe at full size. The world pose is set
// after the change of parent, so it holds whatever that change does to the piece.
void GlobeTask::Reset() {
    mRepairedNum = 0;
    mBall->Get<MeshRenderer>()->SetEnabled(true);
    mBall->SetLocalScale(kOne);
    mInactBall->SetLocalScale(kZero);
    for (const Piece& piece : mBallPieceList) {
        piece.Loose->SetParent(Scene().mPart01);
        piece.Loose->SetPosition(piece.OriginPos);
        piece.Loose->SetRotation(piece.OriginRot);
        EnableCollider(piece.Loose, true);
    }
    mSpray->SetLocalPosition(kSprayAway);
}

void GlobeTask::RotateGlobe() {
    mBall->TurnAboutSelf({0, kNudgeDegrees, 0});
}

bool GlobeTask::OnBallTouchBegin(DragObject*) {
    mBallRotatedAngle = mBall->LocalEuler();
    return false;
}

// Adds to the stored angle instead of the globe's present one, which lags behind by up to
// kFollowTime; otherwise quick drags would lose part of their turn. A drag of 30 units to the
// right turns the globe by 30 / -3 = -10 degrees.
bool GlobeTask::OnBallMoving(DragObject*, Vector2 delta) {
    mBallRotatedAngle.y += delta.x / kDragPerDegree;
    Tweens::Kill(mBall);
    Tweens::RotateLocal(mBall, FromEuler(mBallRotatedAngle), kFollowTime);
    return true;
}

bool GlobeTask::OnBallTouchEnd(DragObject*) {
    Tweens::Scale(mBall, kOne, kFollowTime);
    return true;
}

// While a piece is held, the globe's own collider is off, so that it does not stop the ray on its
// way to the socket. With null no piece matches, and all sockets close.
void GlobeTask::OpenSocketFor(const SceneNode* held) {
    for (const Piece& piece : mBallPieceList) EnableCollider(piece.Socket, piece.Loose == held);
    EnableCollider(mMaskPlane, held != nullptr);
    EnableCollider(mBall, held == nullptr);
}

bool GlobeTask::OnBallPieceTouchBegin(DragObject* sender) {
    SceneNode* piece = sender->Node();
    // The plane is switched on for this one ray and off again, so that it does not catch the rays
    // of OnBallPieceMoving.
    EnableCollider(mPointPalne, true);
    if (const auto hit = mPointPalne->Get<Collider>()->Raycast(RayThrough(piece, Scene().mPart01Camera)))
        Tweens::Move(piece, hit->Point, kFollowTime);
    EnableCollider(mPointPalne, false);
    Log::Info("OnBallPieceTouchBegin");
    OpenSocketFor(piece);
    return false;
}

// Looks from the piece straight away from the camera, so a piece fits when it covers its socket on
// the screen, however far in front it floats. Piece and socket share a name, hence the separate
// test that the ray has not met the piece itself.
bool GlobeTask::OnBallPieceMoving(DragObject* sender, Vector2) {
    SceneNode* piece = sender->Node();
    const auto hit =
        Physics::Raycast({piece->Position(), RayThrough(piece, Scene().mPart01Camera).Direction});
    if (!hit || hit->Node == piece || hit->Node->Name() != piece->Name()) return false;
    sender->RemoveEventFocus();
    Fit(piece, hit->Node);
    return false;
}

void GlobeTask::Fit(SceneNode* piece, SceneNode* socket) {
    // At once, so that the piece cannot be picked up again on its way in.
    EnableCollider(piece, false);
    EnableCollider(socket, false);
    // Counted at the start of the flight and captured by value, so the callback of the fourth
    // piece holds true and the earlier ones hold false, even if flights overlap.
    const bool isLast = ++mRepairedNum == kPieceCount;
    ToolUtils::MoveAndTurn(piece, socket->Position(), socket->Rotation(), kFollowTime, 0, Ease::OutQuad);
    Tweens::Scale(piece, kOne, kFollowTime).SetOwner(this).OnComplete([this, piece, socket, isLast] {
        // From here the piece turns with the globe. The parent changes after the flight, which
        // aims at the socket's world pose.
        piece->SetParent(socket);
        OpenSocketFor(nullptr);
        if (!isLast) return;
        Common::ShowParticles("Globe", mBall, kMendedEffectLife);
        BringSpray();
    });
}

// Also covers a piece let go away from its socket: the globe can be turned again.
bool GlobeTask::OnBallPieceTouchEnd(DragObject*) {
    OpenSocketFor(nullptr);
    return false;
}

}  // namespace fw
