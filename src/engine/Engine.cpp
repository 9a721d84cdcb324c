/*
 * Starts the engine's services, drives them through one frame at a time and takes them down again.
 * Step fixes the order in which the systems see a frame: time and input first, then the
 * components' updates, then tweens, navigation and clips, and after those the late updates,
 * destruction and drawing. Quitting and going to the background both reach the components through
 * NotifyAll.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

// Collects the nodes before notifying them, as a handler runs game code that may change the scene.
// A node is dropped as a duplicate only right after itself, so this relies on a node's components
// being listed in a row.
void NotifyAll(const std::function<void(Component&)>& notice) {
    std::vector<SceneNode*> nodes;
    for (const Component* component : SceneNode::FindAllOfType<Component>()) {
        if (nodes.empty() || nodes.back() != component->Node()) nodes.push_back(component->Node());
    }
    for (SceneNode* node : nodes) node->Notify(notice);
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    Host::Configure(options.DataFolder, options.Language);
    Preferences::Open(Host::DataFolder());
    Screen::Resize(options.Width, options.Height);
    Audio::Open(options.Headless);
    Random::Seed(options.Seed);
    Time::SetScale(1);
    // A function-local static: the handler is added once per process, even when engines are made
    // one after another.
    [[maybe_unused]] static const ListenerId reset = Scenes::OnCleared().Add(nullptr, ShaderGlobals::Reset);
    if (options.Headless) Time::PinCalendar(std::chrono::system_clock::now());
}

Engine::~Engine() {
    NotifyAll([](Component& component) { component.HandleApplicationQuit(); });
    // The quit notice comes before this, while the components still exist. Preferences close last,
    // so they are still open for whatever the components write on their way out.
    LifeCycle::DestroyScene(true);
    Scenes::CancelPendingLoads();
    Scheduler::Clear();
    Tweens::Clear();
    TouchDispatcher::Reset();
    Physics::Shutdown();
    Audio::Close();
    Resources::ReleaseUnused();
    Graphics::Close();
    Preferences::Close();
}

void Engine::Step(bool draw) {
    Time::BeginFrame();
    Scenes::RunPendingLoads();
    Host::RunPostedActions();

    Input::BeginFrame();
    TouchDispatcher::Dispatch();

    LifeCycle::RunStarts();

    // With game time standing still the physics pass is skipped, but the updates below still run.
    if (Time::Delta() > 0) {
        LifeCycle::Run(LifeCycle::kPhysicsUpdate);
        Physics::Step(Time::Delta());
    }

    LifeCycle::Run(LifeCycle::kUpdate);
    Scheduler::RunTimedCalls();
    Scheduler::RunRoutines();

    Tweens::Advance();
    Navigation::Advance(Time::Delta());
    ClipPlayer::AdvanceAll();
    ParticleSystem::AdvanceAll();

    LifeCycle::Run(LifeCycle::kLateUpdate);
    // A second pass, for components that arrived since the first one in this frame.
    LifeCycle::RunStarts();
    LifeCycle::RunDestruction();
    Audio::Advance();

    Graphics::UpdateVisibility();
    if (draw) Graphics::DrawFrame();
    Scheduler::RunEndOfFrameRoutines();
}

void Engine::SetInBackground(bool inBackground) {
    // Repeating the present state does nothing, so components get one notice per change.
    if (std::exchange(mInBackground, inBackground) == inBackground) return;
    if (inBackground) Input::FeedCancelAll();
    Audio::SetSuspended(inBackground);
    NotifyAll([&](Component& component) { component.HandleApplicationPause(inBackground); });
    Host::OnBackgroundChanged().Raise(inBackground);
    // After the notices, so that what the components write in their handlers is saved too.
    if (inBackground) Preferences::Save();
}

}  // namespace fw
