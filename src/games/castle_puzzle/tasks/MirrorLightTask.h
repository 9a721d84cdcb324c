#pragma once

#include <vector>

#include "games/castle_puzzle/PuzzleGame.h"

namespace fw {

class ParticleSystem;
struct RayHit;

/// A drag on the stand "Condenser" turns its mirror "Guangqiu". While the finger is down, the light that
/// leaves the stand towards "PR_MirrorLight" melts the icicles "PR_Icicle_01" to "PR_Icicle_03". The task
/// has no end.
class MirrorLightTask : public PuzzleGame {
public:
    static constexpr int kIcicleCount = 3;

    void Wire();
    /// Whole icicles, and the stand out of sight.
    void Reset();
    void BringStand();

private:
    struct Icicle {
        Handle<SceneNode> Body;
        /// Paused until the icicle is first hot enough.
        Tween Melting;
        float Heat = 0;
    };

    bool OnCondenserTouchBegin(DragObject* sender);
    bool OnCondenserMoving(DragObject* sender, Vector2 delta);
    bool OnCondenserTouchEnd(DragObject* sender);
    void OnCondenserHolding();
    void Heat(Icicle& icicle, const RayHit& hit);
    /// A tall icicle's melting is slowed by that factor; a stump melts on by itself.
    void CoolAll(float slowing);

    Handle<SceneNode> mCondenser;
    Handle<SceneNode> mCondenserBall;
    Handle<SceneNode> mCondenserHead;
    /// The mirror's limits, in degrees about x and y.
    const Vector2 mCondenserMinRot{-50, -50};
    const Vector2 mCondenserMaxRot{50, 50};
    std::vector<Icicle> mIceList;
    Handle<ParticleSystem> mDropWaterEffect;
    Handle<ParticleSystem> mSteamEffect;
};

}  // namespace fw
