/*
 * Steps one system through time. Advance fills a fresh looping system if asked, then runs Simulate
 * for the frame and sends out the hits. Simulate moves and collides the living particles, drops
 * the dead, and lets RunEmission add new ones through Spawn. Positions are relative to a frame:
 * the node's current one or, in world space, the one kept from birth. The clock runs only while
 * the system emits.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// Seconds. Coarse, as nobody sees these steps.
constexpr float kFillStep = 0.1f;
/// Radians a second along each axis; unrelated, so that the path does not repeat soon.
const Vector3 kFlutterPace{2.3f, 1.7f, 2.9f};
const Vector3 kFlutterShare{1, 0.4f, 1};

}  // namespace

void ParticleSystem::Advance(float seconds) {
    const Frame frame = CurrentFrame();
    if (mRun.IsEmitting && mRun.Clock == 0) {
        // Otherwise the first particles after a restart would be strewn along the way from an old
        // position.
        mRun.LastPosition = frame.Position;
        // Only for looping systems: one that stopped emitting would stop its clock too, and the
        // loop would never end. Delay 0.5 and lifetimes up to 1 take 15 steps.
        if (Settings.StartsFull && Settings.Looping) {
            while (mRun.Clock < Settings.Delay + Settings.Lifetime.High) Simulate(kFillStep, frame);
            mRun.Hits.clear();
        }
    }
    Simulate(seconds, frame);
    SendCollisionNotices();
}

void ParticleSystem::Simulate(float seconds, const Frame& frame) {
    for (Particle& particle : mRun.Particles) {
        const Vector3 from = particle.Position;
        Move(particle, seconds, FrameOf(particle, frame));
        if (Settings.CollidesWith != 0) Collide(particle, from, FrameOf(particle, frame));
    }
    // Comes before emission, so that the dead make room under MaxParticles. Newcomers first move
    // in the next step.
    std::erase_if(mRun.Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (mRun.IsEmitting) RunEmission(seconds, frame);
    mRun.LastPosition = frame.Position;
}

void ParticleSystem::RunEmission(float seconds, const Frame& frame) {
    const double from = std::max(mRun.Clock - Settings.Delay, 0.0);
    mRun.Clock += seconds;
    double to = mRun.Clock - Settings.Delay;
    if (to <= 0) return;
    if (!Settings.Looping) {
        // A system that has just stopped looping finishes the cycle it is in.
        const double cycle = std::max(Settings.Duration, Time::kFrame);
        const double end = (std::floor(from / cycle) + 1) * cycle;
        // With Duration 1 and a step from 0.95 to 1.05, end is 1: emission stops, and only the
        // part up to 1 counts.
        mRun.IsEmitting = to < end;
        to = std::min(to, end);
    }
    for (int left = BurstCount(from, to); left > 0; --left) Spawn(frame);

    mRun.Owed += Settings.Rate * static_cast<float>(to - from);
    // The small addition makes up for rounding: 0.9995 owed yields 1 particle and leaves -0.0005,
    // so nothing is gained in the long run.
    const int count = static_cast<int>(mRun.Owed + 1e-3f);
    mRun.Owed -= static_cast<float>(count);
    // Spread along the way the node has come, so that a fast trail has no gaps.
    Frame onTheWay = frame;
    for (int i = 1; i <= count; ++i) {
        onTheWay.Position =
            Mix(mRun.LastPosition, frame.Position, static_cast<float>(i) / static_cast<float>(count));
        Spawn(onTheWay);
    }
}

int ParticleSystem::BurstCount(double from, double to) const {
    const double cycle = std::max(Settings.Duration, Time::kFrame);
    int count = 0;
    for (const ParticleBurst& burst : Settings.Bursts) {
        // One at or past the cycle's end still belongs to it.
        const double time = std::clamp<double>(burst.Time, 0, cycle * 0.999);
        count +=
            burst.Count * static_cast<int>(std::ceil((to - time) / cycle) - std::ceil((from - time) / cycle));
    }
    return count;
}

void ParticleSystem::Spawn(const Frame& frame) {
    if (ParticleCount() >= Settings.MaxParticles) return;
    RandomStream& chance = mRun.Chance;
    const Ray start = Settings.Shape.Pick(chance);
    const std::vector<Color>& colors = Settings.Colors;
    const Color color = colors.empty() ? kWhite : colors[chance.Range(0, static_cast<int>(colors.size()))];
    mRun.Particles.push_back({.Birth = frame,
                              .Position = start.Origin,
                              .Velocity = start.Direction * Settings.Speed.Pick(chance),
                              .Tint = color * Settings.StartColor,
                              .Lifetime = std::max(Settings.Lifetime.Pick(chance), Time::kFrame),
                              .Size = Settings.Size.Pick(chance),
                              .Rotation = Settings.Rotation.Pick(chance),
                              .Spin = Settings.Spin.Pick(chance),
                              .Tumble = Settings.Tumble.Pick(chance),
                              .Chance = chance.Value()});
}

void ParticleSystem::Move(Particle& particle, float seconds, const Frame& frame) const {
    particle.Age += seconds;
    // World up is turned into the frame's axes but not unscaled, so particles of a larger node
    // fall faster.
    if (Settings.Gravity != 0)
        particle.Velocity -= glm::conjugate(frame.Rotation) * kUp * (Settings.Gravity * seconds);
    // Dividing keeps a long step from reversing the velocity: drag 20 over 0.1 seconds leaves a
    // third, where a factor of 1 - 2 would turn it round.
    particle.Velocity /= 1 + Settings.Drag * seconds;
    particle.Position += particle.Velocity * seconds;
    if (Settings.Flutter != 0) {
        const Vector3 phase = kFlutterPace * (particle.Age + particle.Chance * 100);
        const Vector3 sway(std::sin(phase.x), std::sin(phase.y), std::sin(phase.z));
        particle.Position += sway * kFlutterShare * (Settings.Flutter * seconds);
    }
    if (Settings.Swirl != 0) {
        const Quaternion turn = AngleAxis(Settings.Swirl * seconds, Settings.SwirlAxis);
        particle.Position = turn * particle.Position;
        particle.Velocity = turn * particle.Velocity;
    }
}

}  // namespace fw
