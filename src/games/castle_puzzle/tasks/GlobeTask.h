#pragma once

#include <vector>

#include "games/castle_puzzle/PuzzleGame.h"

namespace fw {

/// The player turns the broken globe "PR_Globe" and fits its four pieces, then sprays it until it has spun
/// itself clean.
///
/// "Pieces" holds the loose "PR_GlobePiece_01" to "PR_GlobePiece_04", and the globe a socket of each name.
/// A piece that is picked up floats to the plane "PlanePoint", and "MaskCollider" hides the sockets at the
/// back from it. "PR_Spray" aims from its "tailPoint" to its "headPoint". "PR_GlobBlot" is the clean look.
class GlobeTask : public PuzzleGame {
public:
    static constexpr int kPieceCount = 4;

    void Wire();
    /// A broken, dirty globe, and the spray out of sight.
    void Reset();
    void RotateGlobe();

private:
    struct Piece {
        Handle<SceneNode> Loose;
        Handle<SceneNode> Socket;
        /// In the world.
        Vector3 OriginPos;
        Quaternion OriginRot;
    };

    bool OnBallTouchBegin(DragObject* sender);
    bool OnBallMoving(DragObject* sender, Vector2 delta);
    bool OnBallTouchEnd(DragObject* sender);

    bool OnBallPieceTouchBegin(DragObject* sender);
    bool OnBallPieceMoving(DragObject* sender, Vector2 delta);
    bool OnBallPieceTouchEnd(DragObject* sender);
    /// Leaves only the held piece's socket to be hit; null gives the touches back to the globe.
    void OpenSocketFor(const SceneNode* held);
    void Fit(SceneNode* piece, SceneNode* socket);

    void WireSpray();
    void BringSpray();
    void RockSpray(float pitch);
    void RunSpray(bool sprays);
    bool OnSprayTouchBegin(DragObject* sender);
    bool OnSprayMoving(DragObject* sender, Vector2 delta);
    bool OnSprayTouchEnd(DragObject* sender);
    bool OnSprayGoback(DragObject* sender);
    void OnSprayHolding();
    void Update() override;

    /// Degrees a second.
    static constexpr float kFirstSpinSpeed = 50;

    Handle<SceneNode> mBall;
    Handle<SceneNode> mInactBall;
    std::vector<Piece> mBallPieceList;
    int mRepairedNum = 0;
    Handle<SceneNode> mPointPalne;
    Handle<SceneNode> mMaskPlane;
    Vector3 mBallRotatedAngle;

    Handle<SceneNode> mSpray;
    bool mIsRotatingBall = false;
    /// The spray is on the globe.
    bool mIsAccelerating = false;
    float mBallRotateSpeed = kFirstSpinSpeed;
    float mSprayValidTime = 0;
};

}  // namespace fw
