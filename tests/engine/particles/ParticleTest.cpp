/*
 * Builds small effects from settings, runs them for a known time and checks particle counts,
 * positions, collision notices and drawn pixels. Expected values follow from rate, lifetime and
 * speed, so the frame counts matter as much as the settings. Rocket supplies a single particle
 * with a predictable path, which the motion and collision tests then adjust.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

ParticleSystem* Effect(const ParticleSettings& settings, SceneNode* parent = nullptr) {
    // The scope spans both adding the component and assigning its settings, so that values such as
    // PlaysOnWake and StartsFull are in place when the system wakes.
    const BuildScope whole;
    auto* system = SceneNode::Create("Effect", parent)->Add<ParticleSystem>();
    system->Settings = settings;
    return system;
}

/// One particle that flies straight up at a unit a second.
ParticleSettings Rocket() {
    return {.Looping = false, .Bursts = {{0, 1}}, .Shape = EmitterShape::Cone(0), .Lifetime = 5};
}

using Particles = EngineTest;

TEST_F(Particles, EmissionFollowsDelayRateBurstsAndLimit) {
    struct Case {
        const char* Name;
        ParticleSettings Settings;
        int After2500Ms;
    };
    // A cycle lasts one second here, and the long lifetimes make the count equal to what was
    // emitted. Bursts at 0, 1 and 2 s give 30, and those at 0.75 and 1.75 s add 2, which makes 32.
    // A delay of 2 leaves half a second at rate 10, so 5. The full system starts as if it had long
    // been running, with 8.95 * 10 = 89.5 alive, so about 90.
    const Case cases[] = {
        {"rate", {.Rate = 10, .Lifetime = 9}, 25},
        {"one cycle", {.Looping = false, .Rate = 10, .Lifetime = 9}, 10},
        {"delay", {.Delay = 2, .Rate = 10, .Lifetime = 9}, 5},
        {"bursts", {.Bursts = {{0, 10}, {0.75f, 1}}, .Lifetime = 9}, 32},
        {"burst at the end", {.Looping = false, .Bursts = {{1, 3}}, .Lifetime = 9}, 3},
        {"limit", {.Rate = 100, .MaxParticles = 7, .Lifetime = 9}, 7},
        {"full", {.StartsFull = true, .Rate = 10, .Lifetime = 8.95f}, 90},
        {"asleep", {.PlaysOnWake = false, .Rate = 10}, 0},
    };
    for (const Case& each : cases) {
        const ParticleSystem* system = Effect(each.Settings);
        Run(2.5f);
        EXPECT_EQ(system->ParticleCount(), each.After2500Ms) << each.Name;
    }
}

TEST_F(Particles, AFamilyPausesStopsAndFinishesTogether) {
    ParticleSystem* parent = Effect({.PlaysOnWake = false, .Rate = 10, .Lifetime = 0.5f});
    ParticleSystem* child = Effect({.PlaysOnWake = false, .Rate = 10, .Lifetime = 2}, parent->Node());
    // A copy of the shared stream, taken before anything plays. The comparison at the end shows
    // that effects draw their random numbers elsewhere and don't disturb the game's series.
    RandomStream untouched = Random::Source();
    parent->Play();
    Run(0.5f);
    parent->Pause();
    Run(5);
    // Half a second at rate 10 gave 5. Five seconds of pause neither add particles nor age them,
    // although they live for only 2.
    EXPECT_EQ(child->ParticleCount(), 5);
    parent->Play();
    Run(0.5f);
    EXPECT_EQ(child->ParticleCount(), 10);

    parent->Stop();
    Run(1);
    // One second after the stop, the parent's own particles (0.5 s) are gone but the child's (2 s)
    // are not. Passing false leaves the children out of the answer.
    EXPECT_TRUE(parent->IsFinished(false));
    EXPECT_FALSE(parent->IsFinished());
    Run(1.1f);
    EXPECT_TRUE(parent->IsFinished());

    // A stopped system still emits on request, and deactivating the parent's node then clears
    // these particles at once.
    child->Emit(3);
    EXPECT_EQ(child->ParticleCount(), 3);
    parent->Node()->SetActive(false);
    EXPECT_TRUE(parent->IsFinished());
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

TEST_F(Particles, MotionScalesWithTheNodeAndStaysBehindInWorldSpace) {
    for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        ParticleSystem* system = Effect(Rocket());
        system->Settings.Space = space;
        system->Settings.Gravity = 2;
        system->Node()->SetLocalTransform({90, 90, 0}, FromEuler(0, 0, -90), Vector3(0.5f));
        // One step emits the particle and sixty more move it for a second. The turn points up to
        // the right and the scale halves the speed, so x gains 0.5. Gravity pulls it down by 2 / 2
        // = 1, also halved, so y loses 0.5.
        Step(61);
        // Moving the node afterwards tells the spaces apart: a local particle comes along to z =
        // 1, while one in world space stays at 0.
        system->Node()->MoveInWorld(kForward);
        const float z = space == ParticleSpace::Local ? 1 : 0;
        EXPECT_TRUE(IsNear(system->WorldBounds().Center(), {90.5f, 89.5f, z}, 0.02f));
    }
}

TEST_F(Particles, AHitIsToldOnceToBothNodes) {
    struct Ear : Component {
        void HandleParticleCollision(SceneNode* other) override { Heard.push_back(other); }
        std::vector<SceneNode*> Heard;
    };
    SceneNode* roof = SceneNode::Create("Roof");
    roof->SetPosition({0, 1, 0});
    roof->Add<BoxCollider>();
    ParticleSystem* system = Effect(Rocket());
    system->Settings.Bursts = {{0, 3}};
    system->Settings.CollidesWith = kAllLayers;
    const Ear* above = roof->Add<Ear>();
    const Ear* below = system->Node()->Add<Ear>();

    ASSERT_TRUE(RunUntil([&] { return !above->Heard.empty(); }, 1));
    ASSERT_EQ(system->HitsOn(roof).size(), 3u);
    // The box is centred at height 1, so its underside is at 0.5.
    EXPECT_TRUE(IsNear(system->HitsOn(roof)[0].Point, {0, 0.5f, 0}));
    Run(1);
    // Three particles struck, but each node hears of the other a single time. With a lifetime of 5
    // they would still be flying, so being finished shows that the hit ended them.
    EXPECT_EQ(above->Heard, std::vector{system->Node()});
    EXPECT_EQ(below->Heard, std::vector{roof});
    EXPECT_TRUE(system->IsFinished());
}

TEST_F(Particles, AreDrawnInOneDrawWithTheirPictureAndColour) {
    auto* camera = SceneNode::Create("Camera")->Add<Camera>();
    camera->Node()->SetPosition({5, 0, 0});
    camera->Node()->LookAt(kZero);
    camera->Background = kBlack;
    Image sheet(2, 2, kBlack);
    sheet.SetPixel(1, 1, kWhite);
    auto look = MakeRef<Material>("Unlit/Transparent");
    // Nearest filtering keeps the single white pixel from blending with its black neighbours in
    // the sheet.
    look->SetMainTexture(MakeRef<Texture>(sheet, TextureOptions{.Filter = TextureFilter::Nearest}));
    Effect({.Bursts = {{0, 20}},
            .Speed = 0,
            .Size = 1,
            .Colors = {Color{1, 1, 0}},
            .ColorOverLife = {{0, kBlack}, {0.25f, {0, 1, 1}}},
            .Look = look,
            .Sheet = {.Columns = 2, .Rows = 2, .First = 1, .Count = 1}});
    Run(0.5f);

    Graphics::DrawFrame();
    const Image frame = Graphics::ReadFrame();
    EXPECT_EQ(Graphics::LastFrameCounts().Draws, 1);
    // Yellow times cyan, channel by channel, leaves green. Without the change over life the
    // particle would still be black from its birth.
    EXPECT_EQ(frame.Pixel(690, 410), (Color{0, 1, 0}));
    EXPECT_EQ(frame.Pixel(720, 360), kBlack);
}

}  // namespace
}  // namespace fw
