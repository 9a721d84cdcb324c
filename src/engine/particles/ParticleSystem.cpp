/*
 * Holds the play state of particle systems and drives the busy ones once a frame. Play, Stop,
 * Pause and Clear change the state in mRun, for one system or for its whole family. Enlist puts a
 * running system into gBusy, and AdvanceAll steps the entries there and drops the idle ones. Code
 * that starts emission or particles has to call Enlist afterwards, or nothing moves.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// The systems that emit or have particles.
std::vector<Handle<ParticleSystem>> gBusy;
// Counts up, so that systems draw differently from one another, yet waking in the same order gives
// the same seeds.
std::uint64_t gLastSeed = 0;

void Gather(const SceneNode& node, std::vector<ParticleSystem*>& found) {
    for (const SceneNode* child : node.Children()) {
        // A switched-off node hides its whole branch, whereas a disabled system does not hide
        // those below it.
        if (!child->IsActiveSelf()) continue;
        auto* system = child->Get<ParticleSystem>();
        if (system && system->IsEnabled()) found.push_back(system);
        Gather(*child, found);
    }
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    std::vector<ParticleSystem*> family{const_cast<ParticleSystem*>(this)};
    if (withChildren) Gather(*Node(), family);
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        Run& run = system->mRun;
        // A paused system that still has particles just goes on, even if it had stopped emitting.
        // Otherwise one that is not emitting restarts at clock 0, which Advance takes as the sign
        // of a fresh start.
        const bool resumes = std::exchange(run.IsPaused, false) && !run.Particles.empty();
        if (!resumes && !std::exchange(run.IsEmitting, true)) {
            run.Clock = 0;
            run.Owed = 0;
        }
        system->Enlist();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->mRun.IsEmitting = false;
        system->mRun.IsPaused = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->mRun.IsPaused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->mRun.Particles.clear();
}

bool ParticleSystem::IsFinished(bool withChildren) const {
    return std::ranges::none_of(Family(withChildren), [](const ParticleSystem* system) {
        return system->mRun.IsEmitting || !system->mRun.Particles.empty();
    });
}

void ParticleSystem::Emit(int count) {
    const Frame frame = CurrentFrame();
    for (int i = 0; i < std::min(count, Settings.MaxParticles); ++i) Spawn(frame);
    Enlist();
}

void ParticleSystem::Awake() {
    mRun.Chance = RandomStream(++gLastSeed);
}

void ParticleSystem::OnEnable() {
    if (Settings.PlaysOnWake) Play(false);
    Enlist();
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::Enlist() {
    // The flag is set only if the system is running, and keeps it from being listed, and so
    // advanced, twice.
    if (IsRunning() && !std::exchange(mRun.IsListed, true)) gBusy.emplace_back(this);
}

ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
    return {Node()->Position(), Node()->Rotation(), Node()->WorldScale()};
}

void ParticleSystem::AdvanceAll() {
    // By index: a collision notice may start more systems.
    for (std::size_t i = 0; i < gBusy.size(); ++i) {
        ParticleSystem* system = gBusy[i];
        if (!system) continue;
        Run& run = system->mRun;
        run.Hits.clear();
        if (!system->IsRunning() || (!run.IsEmitting && run.Particles.empty())) {
            // Cleared along with the slot, or Enlist could not add the system again. The slot
            // itself is erased after the loop, as erasing here would shift the indices.
            run.IsListed = false;
            gBusy[i] = nullptr;
            continue;
        }
        const float seconds = system->Settings.UsesRealTime ? Time::kFrame : Time::Delta();
        if (seconds > 0 && !run.IsPaused) Guarded([&] { system->Advance(seconds); });
    }
    std::erase_if(gBusy, [](const Handle<ParticleSystem>& system) { return !system; });
}

}  // namespace fw
