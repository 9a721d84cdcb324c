/*
 * Casts rays at colliders placed at known spots and checks what is hit, in which order and at
 * which point. The tests change nodes, colliders and meshes and cast again without a Step between,
 * so a query has to see such changes at once. A default ray starts at the origin and runs along z.
 */
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace fw {
namespace {

using RayTest = PhysicsTest;

TEST_F(RayTest, AFlatTinyInterfaceColliderIsHitToTheUnit) {
    constexpr float kUnit = 2.0f / 720;
    SceneNode* root = SceneNode::Create("Root");
    root->MarkAsInterfaceRoot();
    root->SetLocalTransform({90, 90, 0}, kNoRotation, Vector3(kUnit));
    auto* button = SceneNode::Create("Button", root)->Add<BoxCollider>();
    button->SetSize({20, 10, 0});
    // Offsets are in the button's own units, so its edges lie at 10 and 5, and hits just inside
    // and outside them differ by 0.2 units or less.
    const auto hits = [&](float x, float y, RayScope scope = RayScope::Interface) {
        return Physics::Raycast({{90 + x * kUnit, 90 + y * kUnit, -10}, kForward}, {.Scope = scope})
            .has_value();
    };

    EXPECT_TRUE(hits(9.9f, -4.9f));
    EXPECT_FALSE(hits(10.1f, 0));
    EXPECT_FALSE(hits(0, 5.1f));
    EXPECT_FALSE(hits(0, 0, RayScope::World));
    // Mirrored and without depth the button still has an area to hit; at scale zero it has none.
    button->Node()->SetLocalScale({-1, 1, 0});
    EXPECT_TRUE(hits(9.9f, 0));
    button->Node()->SetLocalScale(kZero);
    EXPECT_FALSE(hits(0, 0));
}

TEST_F(RayTest, HitsComeNearestFirstAndFollowTheFilterAndTheLatestChanges) {
    auto* far = Place<SphereCollider>("Far", {0, 0, 10}, {1, 4, 1});
    auto* near = Place<BoxCollider>("Near", {0, 0, 5});
    near->SetTrigger(true);
    Place<BoxCollider>("Ignored", {0, 0, 2})->Node()->SetLayer(kIgnoreRaycastLayer);
    Place<BoxCollider>("AroundTheOrigin", kZero);
    const auto names = [](const RayFilter& filter) {
        Lines found;
        for (const RayHit& hit : Physics::RaycastAll({}, filter)) found.push_back(hit.Node->Name());
        return found;
    };

    // The box around the origin is missing because the ray starts inside it, and the default
    // filter leaves out the ignored layer.
    EXPECT_EQ(names({}), (Lines{"Near", "Far"}));
    EXPECT_EQ(names({.MaxDistance = 7, .Layers = kAllLayers}), (Lines{"Ignored", "Near"}));
    EXPECT_TRUE(IsNear(Physics::Raycast({})->Normal, -kForward));
    // The sphere takes its largest scale, so its radius is 0.5 * 4 = 2 and its near side is at 8,
    // also beyond the MaxDistance of 7 above.
    EXPECT_TRUE(IsNear(far->Raycast({})->Point, {0, 0, 8}));
    near->Node()->SetPosition({0, 0, 20});
    EXPECT_EQ(names({}), (Lines{"Far", "Near"}));
    far->SetEnabled(false);
    near->Node()->DestroyNow();
    EXPECT_EQ(names({}), Lines{});
}

TEST_F(RayTest, AMeshIsHitFromTheFrontWithItsTextureCoordinates) {
    auto* board = Place<MeshCollider>("Board", {6000, 1, 0}, {4, 1, 2});
    EXPECT_FALSE(Physics::Raycast({{6000, 5, 0}, -kUp}));
    board->SetMesh(Square());

    const auto hit = Physics::Raycast({{6001, 5, -0.5f}, -kUp});
    ASSERT_TRUE(hit);
    // One unit right of the centre on a board 4 wide gives u = 0.5 + 1 / 4 = 0.75; half a unit
    // back on a depth of 2 gives v = 0.25.
    EXPECT_TRUE(IsNear({hit->Uv, hit->Distance}, {0.75f, 0.25f, 4}));
    EXPECT_FALSE(Physics::Raycast({{6001, -5, -0.5f}, kUp}));
    // The shift is in mesh space, so the scale of 4 turns 10 into 40 world units.
    for (Vector3& position : board->Mesh()->Edit().Positions) position.x += 10;
    EXPECT_TRUE(Physics::Raycast({{6040, 5, 0}, -kUp}));
}

TEST_F(RayTest, ACharacterIsHitAsACapsuleButNotFromInside) {
    Place<CharacterController>("Runner", kZero);
    EXPECT_TRUE(IsNear(Physics::Raycast({{0, 5, 0}, -kUp}).value().Point, {0, 1, 0}));
    EXPECT_TRUE(IsNear(Physics::Raycast({{-1.5f, 1.2f, 0}, {1, -1, 0}}).value().Point, {-0.5f, 0.2f, 0}));
    // The point lies within the capsule's bounding box but outside its round cap, whose centre is
    // at y = 0.5.
    EXPECT_FALSE(Physics::Raycast({{0.45f, 0.95f, -5}, kForward}));
    EXPECT_FALSE(Physics::Raycast({kZero, -kUp}));
}

}  // namespace
}  // namespace fw
