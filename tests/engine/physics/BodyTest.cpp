/*
 * Drops, pushes and joins rigid bodies, then compares heights, speeds and contact notices with
 * values worked out from simple mechanics. Bodies get their collider first, through Place, and the
 * contact log is added to the node whose notices matter. Tolerances cover the solver's settling,
 * while the lists of notices must match exactly, in order and number.
 */
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace fw {
namespace {

class BodyTest : public PhysicsTest {
protected:
    template <class Shape = SphereCollider>
    static RigidBody* AddBody(const Vector3& position) {
        // The word template is required because the type of the node expression depends on Shape.
        return Place<Shape>("Body", position)->Node()->template Add<RigidBody>();
    }
    static float HeightOf(const Component* component) { return component->Node()->Position().y; }
};

TEST_F(BodyTest, ComesToRestOnAnyFloorAndFallsWhenThatGoes) {
    auto* floor = AddFloor();
    Place<MeshCollider>("Sheet", {100, 0, 0}, Vector3(10))->SetMesh(Square());
    RigidBody* onBox = AddBody<BoxCollider>({0, 3, 0});
    RigidBody* onMesh = AddBody({100, 3, 1});
    auto* notices = onBox->Node()->Add<ContactLog>();
    Run(5);
    // Both shapes reach half a unit below their centre, so resting on a floor at height 0 puts
    // them at 0.5.
    EXPECT_NEAR(HeightOf(onBox), 0.5f, 0.05f);
    EXPECT_NEAR(HeightOf(onMesh), 0.5f, 0.05f);
    EXPECT_EQ(notices->Lines, Lines{"touch Floor"});

    // An unchanged version over ten steps shows that a body at rest no longer writes its
    // transform, which would make dependants update for nothing.
    const std::uint32_t version = onBox->Node()->TransformVersion();
    Step(10);
    EXPECT_EQ(onBox->Node()->TransformVersion(), version);
    floor->Node()->DestroyNow();
    Run(1);
    // One second of free fall covers about 4.9, so the box ends near -4.4.
    EXPECT_LT(HeightOf(onBox), -3);
}

TEST_F(BodyTest, PassesThroughTriggersIgnoredPairsAndInterfaceColliders) {
    RigidBody* body = AddBody({0, 2, 0});
    auto* notices = body->Node()->Add<ContactLog>();
    // Three floors lie in the way, each ignored for another reason: a trigger, an interface
    // collider and an ignored pair. Only the trigger sends notices.
    AddFloor()->SetTrigger(true);
    AddFloor()->Node()->MarkAsInterfaceRoot();
    Physics::IgnorePair(*AddFloor(), *body->Colliders()[0]);
    Run(1.5f);
    EXPECT_LT(HeightOf(body), -5);
    EXPECT_EQ(notices->Lines, (Lines{"enter Floor", "exit Floor"}));
}

TEST_F(BodyTest, ForcesFollowTheirModeMassDragAndFrozenAxes) {
    // With mass 2 and steps of a sixtieth, a push of 60 gives 60 / 2 / 60 = 0.5 as a force, 60 /
    // 60 = 1 as an acceleration, 60 / 2 = 30 as an impulse and 60 as a velocity change.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 1},
                                                 {ForceMode::Impulse, 30},
                                                 {ForceMode::VelocityChange, 60}};
    for (const auto& [mode, speed] : cases) {
        RigidBody* body = AddBody(kZero);
        body->SetMass(2);
        body->SetDrag(6);
        body->SetFrozen(kFreezeMoveY);
        // The upward half of the push is lost to the frozen axis. The point lies slightly ahead of
        // the centre, so the push to the right also turns the body about y.
        body->AddForceAt({60, 60, 0}, kForward * 0.01f, mode);
        Step(2);
        // Drag 6 takes 6 / 60 of the speed in each step, and two steps leave 0.9 * 0.9 = 0.81.
        EXPECT_TRUE(IsNear(body->Velocity(), kRight * speed * 0.81f));
        EXPECT_GT(body->AngularVelocity().y, 0);
        EXPECT_FLOAT_EQ(HeightOf(body), 0);
        body->Node()->DestroyNow();
    }
}

TEST_F(BodyTest, MaterialsDecideBounceAndFriction) {
    AddFloor();
    RigidBody* ball = AddBody({-5, 3, 0});
    ball->Colliders()[0]->SetMaterial(
        MakeRef<ContactMaterial>(ContactMaterial{.Bounciness = 0.9f, .BounceCombine = Combine::Maximum}));
    RigidBody* crate = AddBody<BoxCollider>({0, 0.5f, 0});
    RigidBody* ice = AddBody<BoxCollider>({5, 0.5f, 0});
    ice->Colliders()[0]->SetMaterial(MakeRef<ContactMaterial>(ContactMaterial{0, 0, 0, Combine::Minimum}));
    for (RigidBody* body : {crate, ice}) body->SetVelocity(kForward * 3.0f);
    Run(1.3f);
    // The ball falls 2.5 and bounces back to about 0.81 of that, near height 2.5, which it reaches
    // shortly after 1.3 s. Combining by maximum keeps the floor's material from damping it.
    EXPECT_GT(HeightOf(ball), 2);
    EXPECT_NEAR(crate->Velocity().z, 0, 0.05f);
    EXPECT_NEAR(ice->Velocity().z, 3, 0.05f);
}

TEST_F(BodyTest, ASpringHangsByItsStiffnessAndLetsGoWithItsAnchor) {
    RigidBody* anchor = AddBody({0, 5, 0});
    anchor->SetKinematic(true);
    RigidBody* weight = AddBody(kZero);
    auto* joint = weight->Node()->Add<SpringJoint>();
    joint->SetConnectedBody(anchor);
    joint->Damper = 3;
    Run(8);
    // The weight sags until the spring's pull equals gravity, which for mass 1 is gravity divided
    // by stiffness.
    EXPECT_NEAR(HeightOf(weight), Physics::kGravity.y / joint->Spring, 0.06f);
    // At this stiffness a plain explicit step of a sixtieth would overshoot further each time, so
    // the joint must stay stable to bring the weight back to 0.
    joint->Spring = 1e6f;
    Run(1);
    EXPECT_NEAR(HeightOf(weight), 0, 0.01f);
    anchor->Node()->DestroyNow();
    Run(1);
    EXPECT_LT(HeightOf(weight), -4);
}

TEST_F(BodyTest, AFrozenBodyHearsOnceOfAColliderMovedIntoItAndMayDestroyBoth) {
    RigidBody* pickup = AddBody<BoxCollider>({0, 0, 3});
    pickup->SetFrozen(kFreezeAll);
    const Handle<SceneNode> pony = Place<BoxCollider>("Pony", kZero)->Node();
    Place<BoxCollider>("Rider", kZero)->Node()->SetParent(pony);
    int touches = 0;
    // The reaction destroys both nodes while contacts are being told. Pony and Rider arrive
    // together, so a second notice could be waiting; it must be dropped, or touches would reach 2.
    pickup->Node()->Add<ContactLog>()->Reaction = [&](Collider&) {
        ++touches;
        pickup->Node()->DestroyNow();
        pony->DestroyNow();
    };
    // The handle turns false once its node is destroyed, which ends the loop. Faces meet when the
    // pony's centre is at 2, so it must not get past 2.05.
    for (int frame = 0; frame < 60 && pony; ++frame) {
        EXPECT_LT(pony->Position().z, 2.05f);
        pony->MoveInWorld(kForward * 0.1f);
        Step();
    }
    Step(2);
    EXPECT_EQ(touches, 1);
}

TEST_F(BodyTest, AKinematicBodyHearsWhatItsChildPassesThroughButNotWhatItIsPutBeyond) {
    SceneNode* star = SceneNode::Create("Star");
    star->Add<RigidBody>()->SetKinematic(true);
    SceneNode::Create("Blade", star)->Add<SphereCollider>()->SetRadius(0.1f);
    auto* notices = star->Add<ContactLog>();
    Place<BoxCollider>("Sword", {0, 0, 1}, {1, 1, 0.05f});
    Place<BoxCollider>("Gate", {0, 0, 20});
    // At 0 and at 2 the small blade is clear of the thin sword, so the touch can only come from
    // the path between. The jump from 2 to 40 counts as being placed anew, and the gate at 20
    // stays unheard.
    for (const float z : {0.0f, 2.0f, 40.0f}) {
        star->SetPosition(kForward * z);
        Step();
    }
    EXPECT_EQ(notices->Lines, (Lines{"touch Sword", "leave Sword"}));
}

}  // namespace
}  // namespace fw
