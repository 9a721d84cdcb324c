/*
 * Checks the building models against their table rows, the clips that lead into idle, and the
 * painting of icons. The fixture registers the building content, and the tests then instantiate
 * models by the path in their row and measure mesh bounds, sampled poses or painted pixels.
 */
#include "content/buildings/Buildings.h"

#include "content/kit/Models.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Atlas.h"
#include "tables/BuildingTemplate.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

class BuildingsTest : public EngineTest {
protected:
    BuildingsTest() { content::RegisterBuildings(); }
};

// A copyable building of type 4 gets the smallest budget, 180; one of type 4 that cannot be copied
// falls through to 1000.
int TriangleBudgetOf(const BuildingTemplate& row) {
    if (row.Type == 1) return 1800;
    return row.Type == 4 && row.CanCopy ? 180 : 1000;
}

TEST_F(BuildingsTest, EveryRowIsOneMeshThatFillsItsFootprintWithinItsBudget) {
    constexpr float kOverhang = 0.16f;
    for (const BuildingTemplate& row : BuildingTemplate::Dic()) {
        SCOPED_TRACE(row.Icon);
        SceneNode* building = Resources::Instantiate(row.NodeTemplatePathName);
        ASSERT_TRUE(building);
        const SceneNode* model = building->FindChild("RendererRoot/Renderer");
        ASSERT_TRUE(model);
        ASSERT_EQ(model->GetAllInChildren<MeshRenderer>().size(), 1u);

        const Bounds box = model->Get<MeshRenderer>()->SharedMesh()->LocalBounds();
        // The farthest extent from the origin on either side, so an off-centre mesh counts as its
        // longer half. A box from -0.9 to 1.1 reaches 1.1, within the 2 / 2 + 0.16 = 1.16 of a row
        // with X = 2.
        const Vector3 reach = glm::max(box.Max, -box.Min);
        EXPECT_LE(reach.x, row.X / 2.0f + kOverhang);
        EXPECT_LE(reach.z, row.Z / 2.0f + kOverhang);
        // Filling one axis is enough: a size of 1.5 by 0.3 on a footprint of 2 by 1 gives 0.75 and
        // passes.
        EXPECT_GE(std::max(box.Size().x / row.X, box.Size().z / row.Z), 0.68f);
        EXPECT_LE(kit::TrianglesOf(*model), TriangleBudgetOf(row));
        EXPECT_EQ(building->FindChild("CopyTip/tipUp") != nullptr, row.CanCopy);
        EXPECT_TRUE(Atlas::Default()->Find(row.Icon));
    }
}

TEST_F(BuildingsTest, ClipsThatHandOverToIdleAreAtRestByThen) {
    SceneNode* model =
        Resources::Instantiate(BuildingTemplate::Tem(1001)->NodeTemplatePathName)->FindDescendant("Renderer");
    ClipPlayer* player = model->Get<ClipPlayer>();
    for (const char* clip : {"Put", "Special"}) {
        // Lifts the model first, so that being at rest afterwards is the work of the sampled clip
        // and not a pose left from before.
        player->Sample("Take", player->State("Take")->Length());
        EXPECT_GT(model->LocalPosition().y, 0.5f);
        player->Sample(clip, player->State(clip)->Length() * 0.9f);
        EXPECT_TRUE(IsNear(model->LocalPosition(), kZero)) << clip;
        EXPECT_TRUE(IsNear(model->LocalScale(), kOne)) << clip;
    }
}

TEST_F(BuildingsTest, AnIconShowsItsWholeModelAloneAndLeavesNothingBehind) {
    constexpr int kSize = 64;
    // It stands where the icon's model is built, and would fill the picture.
    Resources::Instantiate(BuildingTemplate::Tem(1016)->NodeTemplatePathName)->SetPosition({-3.5f, 0, -3.5f});
    // Counted after the decoy is placed, so that a difference at the end can only come from
    // painting.
    const int nodes = SceneNode::Count();

    const Image icon = Atlas::Default()->Find("Light01_a01")->Paint(kSize, kSize);
    Bounds painted;
    for (int i = 0; i < kSize * kSize; ++i) {
        if (icon.Pixel(i % kSize, i / kSize).a > 0) painted.Include(Vector3(i % kSize, i / kSize, 0));
    }
    // At 64 pixels the lamp must be over 54.4 tall and under 32 wide; the decoy in the picture
    // would break the width.
    EXPECT_GT(painted.Size().y, kSize * 0.85f);
    EXPECT_LT(painted.Size().x, kSize * 0.5f);
    // An empty row at both the top and the bottom shows that the model is not cut off.
    EXPECT_GT(painted.Min.y, 0);
    EXPECT_LT(painted.Max.y, kSize - 1);
    EXPECT_EQ(SceneNode::Count(), nodes);
}

}  // namespace
}  // namespace fw
