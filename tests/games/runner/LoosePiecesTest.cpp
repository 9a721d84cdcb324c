// The pieces that a track or a camera rig may carry, but that the game's own scenes do without.

#include "engine/physics/RigidBody.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "games/runner/hud/CountDown.h"
#include "games/runner/track/TrackPieces.h"
#include "games/runner/view/Visuals.h"
#include "tests/games/runner/RunnerTest.h"

namespace fw {
namespace {

// The renderer and its material go on the node before the piece does, so that a piece which looks
// for them when it is added finds both.
template <class T>
T* MakeDrawn() {
    SceneNode* node = SceneNode::Create();
    node->Add<MeshRenderer>()->SetMaterial(MakeRef<Material>());
    return node->Add<T>();
}

// Needs a piece whose node carries a MeshRenderer, as those from MakeDrawn do.
Material& LookOf(const Component* piece) {
    return *piece->Node()->Get<MeshRenderer>()->OwnMaterial();
}

using LoosePieces = RunnerTest;

TEST_F(LoosePieces, TheCountDownShowsFourPicturesAndThenStartsPlay) {
    StartEmptyRun();
    // A handle and not a pointer, because the count down is gone by the end of the test and the
    // handle then reads as false.
    const Handle<CountDown> count = MakeDrawn<CountDown>();
    for (int i = 0; i < 4; ++i) count->CountDownTextures.push_back(MakeRef<Texture>(Image(1, 1)));
    Step();
    for (const Ref<Texture>& picture : count->CountDownTextures) {
        EXPECT_EQ(LookOf(count).MainTexture(), picture);
        // Each picture is checked before the message that moves on from it, so the fourth message
        // comes after the last picture.
        count->Node()->Send({"tweenPunch"});
    }
    EXPECT_FALSE(GameController::Static->IsCallPending("GenerateObstacles"));
    // StartEmptyRun has cancelled the spawners and cleared their groups, so nodes tagged "Destroy"
    // show that play has begun anew.
    Run(2.5f);
    EXPECT_FALSE(count);
    EXPECT_FALSE(SceneNode::FindAllWithTag("Destroy").empty());
}

TEST_F(LoosePieces, AMovingObstacleKeepsALaneBusyForAMoment) {
    auto* lane = MakeDrawn<laneBusy>();
    lane->Node()->Add<BoxCollider>()->SetTrigger(true);
    SceneNode* obstacle = SceneNode::Create();
    obstacle->SetTag("Obstacle");
    obstacle->SetPosition({0, 0, 6});
    obstacle->Add<BoxCollider>();
    obstacle->Add<RigidBody>()->SetKinematic(true);
    obstacle->Add<ObstacleMoving>();

    // The times add up: the lane is checked after 0.4, 0.6, 1.2 and 1.4 seconds, so it turns busy
    // between the first two checks and clear between the last two.
    for (const auto& [seconds, isBusy] :
         {std::pair{0.4f, false}, {0.2f, true}, {0.6f, true}, {0.2f, false}}) {
        Run(seconds);
        EXPECT_EQ(lane->IsBusy, isBusy) << "with the obstacle at " << obstacle->Position().z;
    }
}

TEST_F(LoosePieces, AGroupShowsJustOneOfItsCoins) {
    auto* group = SceneNode::Create()->Add<CoinRandomActivation>();
    for (int i = 0; i < 5; ++i) group->coins.emplace_back(SceneNode::Create("Coin", group->Node()));
    Step();
    EXPECT_EQ(std::ranges::count_if(group->Node()->Children(), &SceneNode::IsActive), 1);
}

TEST_F(LoosePieces, TheSmallMoversGoAtTheirOwnPace) {
    const auto* scroller = MakeDrawn<ScrollingUv>();
    const auto* wheel = SceneNode::Create()->Add<WheelsRotating>();
    auto* target = SceneNode::Create()->Add<camTargetMovement>();
    target->targetPosition = {1, 0, 0};
    target->speed = 4;
    auto* dolly = SceneNode::Create()->Add<CameraMove>();
    dolly->mainCamera = SceneNode::Create("Camera", dolly->Node());
    Run(0.5f);
    EXPECT_NEAR(LookOf(scroller).TextureOffset().x, 0.5f, 0.02f);
    // 250 degrees in half a second is about 500 a second, so the tolerance of 10 stands for 0.02
    // seconds of turning.
    EXPECT_NEAR(wheel->Node()->LocalEuler().z, 250, 10);
    EXPECT_TRUE(IsNear(target->Node()->Position(), {1, 0, 0}));
    EXPECT_FALSE(target->IsEnabled());

    HitKey(LetterKey('S'));
    Run(1);
    EXPECT_TRUE(IsNear(dolly->Node()->Position(), {0, 2, -10}, 1));
}

}  // namespace
}  // namespace fw
