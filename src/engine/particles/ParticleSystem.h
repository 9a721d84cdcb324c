#pragma once

#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

namespace fw {

struct MeshData;

/// A particle has run into a collider.
struct ParticleHit {
    Handle<SceneNode> Other;
    /// In the world.
    Vector3 Point;
    Vector3 Normal;
    Vector3 Velocity;
};

/// Emits, moves and draws small pictures, in one draw. It has its own stream of chance, so effects never
/// change the course of a game. Disabling it stops and clears it.
class ParticleSystem : public Drawable {
public:
    /// May change at any time.
    ParticleSettings Settings;

    // `withChildren` takes in the systems on the nodes below, except in switched-off branches.

    /// Goes on from a pause, or starts a new cycle unless one is under way.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);
    /// Nothing is left and nothing more will come.
    bool IsFinished(bool withChildren = true) const;

    /// Starts that many particles now, whether it plays or not.
    void Emit(int count);
    /// A cycle is under way, or its delay, and it is not paused.
    bool IsEmitting() const { return mRun.IsEmitting && !mRun.IsPaused; }
    bool IsPaused() const { return mRun.IsPaused; }
    int ParticleCount() const { return static_cast<int>(mRun.Particles.size()); }
    /// Around the particles, their sizes included.
    Bounds WorldBounds() const;

    /// The hits of this frame on that node. For each node hit, both it and the system's node get one
    /// HandleParticleCollision a frame.
    std::vector<ParticleHit> HitsOn(const SceneNode* other) const;

    /// What it draws with: Settings.Look, or else the soft dots that every system without a look shares.
    const Ref<Material>& SharedMaterial();

    void Submit(DrawList& list) override;
    /// For the frame loop.
    static void AdvanceAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A transform of the system's node.
    struct Frame {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale{1};

        Vector3 ToWorldOffset(const Vector3& local) const { return Rotation * (local * Scale); }
        float SizeScale() const { return std::max(std::abs(Scale.x), std::abs(Scale.y)); }
    };

    struct Particle {
        /// In world space the particle keeps the frame it was born in, and moves within that.
        Frame Birth;
        Vector3 Position;
        Vector3 Velocity;
        Color Tint;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Rotation = 0;
        float Spin = 0;
        float Tumble = 0;
        /// In [0, 1): picks its picture and the phase of its flutter and tumble.
        float Chance = 0;
    };

    /// What a clone does not inherit.
    struct Run {
        std::vector<Particle> Particles;
        std::vector<ParticleHit> Hits;
        Ref<Mesh> Geometry;
        RandomStream Chance{0};
        /// Seconds since Play.
        double Clock = 0;
        /// The fraction of a particle that the rate has earned.
        float Owed = 0;
        Vector3 LastPosition;
        bool IsEmitting = false;
        bool IsPaused = false;
        bool IsListed = false;
    };

    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Enlist();
    Frame CurrentFrame() const;
    const Frame& FrameOf(const Particle& particle, const Frame& current) const {
        return Settings.Space == ParticleSpace::World ? particle.Birth : current;
    }
    float SizeOf(const Particle& particle) const;

    void Advance(float seconds);
    void Simulate(float seconds, const Frame& frame);
    void RunEmission(float seconds, const Frame& frame);
    int BurstCount(double from, double to) const;
    void Spawn(const Frame& frame);
    void Move(Particle& particle, float seconds, const Frame& frame) const;
    void Collide(Particle& particle, const Vector3& from, const Frame& frame);
    void SendCollisionNotices();

    void BuildQuads(const DrawList& list, MeshData& mesh) const;

    NotCloned<Run> mRun;
    Ref<Material> mPlainLook;
};

}  // namespace fw
