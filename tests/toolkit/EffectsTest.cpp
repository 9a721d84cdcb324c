/*
 * Exercises particle and material helpers, mostly by letting time run and looking at what emits,
 * what is drawn and what has removed itself. A small looping effect is registered as a template
 * under a fixed path, and the tests about playing and removal get their effects from it. Several
 * tests also keep a second object that shares an asset or a setting, to show that a change stays
 * where it belongs.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "tests/toolkit/WorldPiecesTest.h"
#include "toolkit/effects/AutoDestructParticleSystem.h"
#include "toolkit/effects/ParticleCollision.h"
#include "toolkit/effects/ParticleControl.h"
#include "toolkit/effects/PfxController.h"
#include "toolkit/effects/QmSpriteSheet.h"
#include "toolkit/effects/QuadShadow.h"
#include "toolkit/effects/RenderQueueAdjust.h"

namespace fw {
namespace {

class EffectsTest : public WorldPiecesTest {
protected:
    EffectsTest() {
        Resources::RegisterTemplate(kPath, [](SceneNode& root) {
            // Emission lasts 0.5 seconds and a particle lives 0.4, so a single run is over after
            // 0.9 seconds. Going straight up at speed 5, a particle gets 5 * 0.4 = 2 units far.
            root.Add<ParticleSystem>()->Settings = {
                .Duration = 0.5f, .Rate = 20, .Shape = EmitterShape::Cone(0), .Lifetime = 0.4f, .Speed = 5};
        });
    }

    // The name stands twice in the path; ParticleControl is given just "Test" and has to find this
    // template.
    static constexpr const char* kPath = "Particles/Test/Test";
    SceneNode* mHolder = SceneNode::Create();
};

TEST_F(EffectsTest, TheControllerPlaysEachRecordItsNumberOfTimes) {
    using enum PfxController::PfxPlayMode;
    const auto effect = Resources::Load<NodeTemplate>(kPath);
    // Inactive while the records are filled in, so that the controller starts with the complete
    // array.
    mHolder->SetActive(false);
    auto* controller = mHolder->Add<PfxController>();
    controller->PfxDataArray = {
        {.StartDelay = 1, .ParticleNodeTemplate = effect},
        {},
        {.PlayMode = Loop, .LoopInterval = 0.5f, .LoopCount = 3, .ParticleNodeTemplate = effect},
        {.PlayMode = Loop, .ParticleNodeTemplate = effect, .Active = false}};
    mHolder->SetActive(true);
    // Counts the changes from not emitting to emitting, at 60 frames a second. The state is read
    // before each step and the count starts from false, so an effect that already emits on entry
    // counts as one play.
    const auto playsWithin = [&](int index, float seconds) {
        int plays = 0;
        bool was = false;
        for (int frame = 0; frame < seconds * 60; ++frame, Step()) {
            const bool is = controller->PfxOpertors[index]->Ps()->IsEmitting();
            plays += is && !was;
            was = is;
        }
        return plays;
    };
    EXPECT_EQ(playsWithin(0, 1), 0);
    EXPECT_EQ(playsWithin(0, 5), 1);
    // Indices before and past the array, and the record without a template, must be ignored.
    for (const int index : {-1, 1, 4}) controller->ResetFx(index);
    controller->SetFxOffset(2, kUp);
    controller->ResetAllFx();
    EXPECT_EQ(playsWithin(2, 8), 3);
    EXPECT_EQ(controller->PfxOpertors[2]->Ps()->Node()->Position(), kUp);
    EXPECT_EQ(playsWithin(3, 1), 0);
    controller->SetFxActive(3, true);
    // This record sets no LoopCount, and with the default it goes on past five plays.
    EXPECT_GT(playsWithin(3, 4), 5);
    controller->StopAllFx();
    // Lets the stop take effect; a system still emitting at the first reading would be counted as
    // a play.
    Step();
    EXPECT_EQ(playsWithin(3, 2), 0);
}

TEST_F(EffectsTest, ATimedEmitterWaitsEmitsAndGoes) {
    const Handle<ParticleControl> control = ParticleControl::Generate(mHolder, kUp, "Test");
    const auto* system = control->Node()->Get<ParticleSystem>();
    // Waits 1 second and emits for 3, so it is quiet at 0.9, still emitting at 3.9 and finished at
    // 4.2.
    control->Emit(1, 3);
    Run(0.9f);
    EXPECT_EQ(system->ParticleCount(), 0);
    Run(3);
    EXPECT_TRUE(system->IsEmitting());
    Run(0.3f);
    EXPECT_FALSE(system->IsEmitting());
    Run(2);
    EXPECT_FALSE(control);
    EXPECT_EQ(ParticleControl::Generate(mHolder, kUp, "Unknown"), nullptr);
}

TEST_F(EffectsTest, OnlyAFinishedEffectRemovesItself) {
    const Handle<ParticleSystem> looping = AutoDestructParticleSystem::Generate(mHolder, kPath, false);
    const Handle<ParticleSystem> once = AutoDestructParticleSystem::Generate(mHolder, kPath, true);
    // The template loops by default, so this one has to be told to end. Its last particle is gone
    // after about 0.9 seconds, hence the checks at 0.8 and 1.8.
    once->Settings.Looping = false;
    EXPECT_EQ(looping->Node()->Parent(), nullptr);
    Run(0.8f);
    EXPECT_TRUE(once);
    Run(1);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping);
}

TEST_F(EffectsTest, ParticleHitsAreReportedOnBothSides) {
    SceneNode* fountain = Resources::Instantiate(kPath);
    fountain->Get<ParticleSystem>()->Settings.CollidesWith = kAllLayers;
    // The box is 1 high, so its underside is at 1.5 - 0.5 = 1, within the particles' reach of 2.
    mHolder->SetPosition({0, 1.5f, 0});
    mHolder->Add<BoxCollider>();
    std::map<SceneNode*, float> heights;
    for (SceneNode* node : {fountain, mHolder})
        node->Add<ParticleCollision>()->OnCollision = [&, node](const ParticleHit& hit) {
            heights[node] = hit.Point.y;
        };
    Run(1);
    // A side that reported nothing would read as 0 here, as the map creates missing entries.
    EXPECT_NEAR(heights[fountain], 1, 0.01f);
    EXPECT_NEAR(heights[mHolder], 1, 0.01f);
}

TEST_F(EffectsTest, ASpriteSheetRunsFromTheTopLeftAndLeavesSharedAssetsAlone) {
    const Color topLeft{1, 0, 0, 1}, bottomRight{0, 0, 1, 1};
    Image sheet(2, 2, kWhite);
    // Rows count from the bottom, so y = 1 is the top row of the image.
    sheet.SetPixel(0, 1, topLeft);
    sheet.SetPixel(1, 0, bottomRight);
    auto* renderer = Show(kit::Box(kOne))->Get<MeshRenderer>();
    const Ref<Mesh> shared = renderer->SharedMesh();
    renderer->SharedMaterial()->SetMainTexture(MakeRef<Texture>(sheet));
    auto* player = renderer->Node()->Add<QmSpriteSheet>();
    player->TileX = player->TileY = 2;
    player->Frames = 4;
    // Has no renderer to work on, which must be logged a single time and not on each frame.
    mHolder->Add<QmSpriteSheet>();

    // The runs add up to 0.1, 0.85 and 1.1 seconds. At four frames a second that is frame 0, frame
    // 3 and frame 4, which wraps round to 0.
    for (const auto& [seconds, shown] : {std::pair{0.1f, topLeft}, {0.75f, bottomRight}, {0.25f, topLeft}}) {
        Run(seconds);
        EXPECT_EQ(renderer->SharedMaterial()->MainTexture()->Pixels().Pixel(0, 0), shown);
    }
    // The player changes a mesh of its own; the one that others may share keeps its top at 1.
    EXPECT_EQ(shared->LocalBounds().Max.y, 1);
    EXPECT_NE(renderer->SharedMesh()->LocalBounds().Max.y, 1);
    EXPECT_EQ(mLog.Count("Need a MeshRender and material!!!!"), 1);
}

TEST_F(EffectsTest, TheQueueReachesTheFirstMaterialsOfASubtreeAndItsEffects) {
    constexpr int kQueue = 3100;
    auto* renderer = Show(kit::Box(kOne))->Get<MeshRenderer>();
    renderer->Node()->SetParent(mHolder);
    renderer->AddMaterial(MakeRef<Material>());
    auto* dots = SceneNode::Create("Dots", mHolder)->Add<ParticleSystem>();
    auto* sparks = SceneNode::Create("Sparks", dots->Node())->Add<ParticleSystem>();
    sparks->Settings.Look = MakeRef<Material>("Unlit/Additive");
    auto* elsewhere = SceneNode::Create("Elsewhere")->Add<ParticleSystem>();
    const int plainQueue = elsewhere->SharedMaterial()->Queue();
    // If the default were already this queue, the comparison with the untouched system at the end
    // would prove nothing.
    ASSERT_NE(plainQueue, kQueue);

    mHolder->Add<RenderQueueAdjust>()->RenderQueue = kQueue;
    Step();
    EXPECT_EQ(renderer->SharedMaterials()[0]->Queue(), kQueue);
    EXPECT_EQ(renderer->SharedMaterials()[1]->Queue(), 2000);
    EXPECT_EQ(dots->SharedMaterial()->Queue(), kQueue);
    EXPECT_EQ(sparks->SharedMaterial()->Queue(), kQueue);
    // The system gets a material of its own for the new queue, but it must keep the texture of the
    // default one.
    EXPECT_EQ(dots->SharedMaterial()->MainTexture(), elsewhere->SharedMaterial()->MainTexture());
    EXPECT_EQ(elsewhere->SharedMaterial()->Queue(), plainQueue);
}

TEST_F(EffectsTest, AQuadShadowFollowsItsTargetOnceItHasOne) {
    auto* shadow = mHolder->Add<QuadShadow>();
    // Runs once without a target, which must do no harm.
    Step();
    shadow->SetTarget(mHolder);
    mHolder->SetPosition({3, 0, 0});
    Step();
    EXPECT_TRUE(IsNear(SceneNode::Find("ShadowQuad")->Position(), {3, 0.25f, 0}));
    EXPECT_TRUE(IsNear(SceneNode::Find("ShadowCamera")->Position(), {3, 10, 0}));
    shadow->SetEnabled(false);
    EXPECT_EQ(SceneNode::Find("ShadowQuad"), nullptr);
}

}  // namespace
}  // namespace fw
