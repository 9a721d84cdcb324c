/*
 * Tests the pony models together with their clips and dresses. Most checks pose a model, either by
 * sampling a clip at a chosen time or by stepping the engine, and then measure nodes or vertices
 * in world space. Others render a portrait and count pixels by colour, or compare meshes to see
 * when a dress is made and whether it is shared. Dresses go on through PutonDress for a full
 * player and through DressPonyModel for a bare model.
 */
#include "content/ponies/Ponies.h"

#include "content/dresses/Wardrobe.h"
#include "content/kit/Models.h"
#include "content/kit/Portraits.h"
#include "content/ponies/Skeleton.h"
#include "content/ponies/clips/Clips.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Atlas.h"
#include "ponies/Player.h"
#include "tables/DressupTemplate.h"
#include "tables/PlayerTemplate.h"
#include "tables/WingsAniMappingTemplate.h"
#include "tests/support/GameTest.h"

namespace fw::content {
namespace {

class Ponies : public GameTest {
protected:
    static SceneNode& HoofOf(const SceneNode& model, int leg) {
        return *model.FindDescendant(pony::NameOf(pony::HoofOf(leg)));
    }

    // Only fully opaque pixels count, which leaves out the soft outline, where colours are
    // blended.
    static int CountPixels(const Image& picture, bool (*matches)(const Color&)) {
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x)
                count += picture.Pixel(x, y).a == 1 && matches(picture.Pixel(x, y));
        }
        return count;
    }
};

TEST_F(Ponies, EveryPonyCanWearEveryDress) {
    for (const PlayerTemplate& row : PlayerTemplate::Dic()) {
        Player* player = Player::Create<Player>(std::stoi(row.key), nullptr);
        // Measured before the first dress goes on, so the budget is that of the pony as created.
        EXPECT_LE(kit::TrianglesOf(*player->Node()), 5200) << row.key;
        for (const DressupTemplate& dress : DressupTemplate::Dic()) {
            // Dresses that are neither attached nor part of the model have no node to look for
            // below.
            if (!IsAttached(dress.Type) && !IsPartOfModel(dress.Type)) continue;
            SCOPED_TRACE(row.key + " in " + dress.key);
            player->PutonDress(dress.Type, std::stoi(dress.key));
            // The node bears the last part of the resource path: "a/b/Hat" gives "Hat". With no
            // slash, rfind returns npos, adding 1 wraps to 0, and the whole name is kept.
            const SceneNode* worn =
                player->Node()->FindDescendant(dress.ResName.substr(dress.ResName.rfind('/') + 1));
            ASSERT_TRUE(worn && worn->IsActive());
            const Mesh& mesh = *worn->Get<MeshRenderer>()->SharedMesh();
            // A mesh with bind poses needs one skin entry for each vertex; a rigid one must have
            // none.
            EXPECT_EQ(mesh.Data().Skin.size(), mesh.BindPoses.empty() ? 0 : mesh.Data().Positions.size());
            // A vertex thrown far from the mesh's origin by a faulty recipe would break this
            // radius.
            EXPECT_TRUE(std::ranges::all_of(mesh.Data().Positions,
                                            [](const Vector3& at) { return glm::length(at) < 1.3f; }));
            EXPECT_TRUE(dress.EffectPoint.empty() || player->Node()->FindDescendant(dress.EffectPoint));
            EXPECT_TRUE(Atlas::Default()->Find(dress.Icon));
        }
    }
    EXPECT_EQ(Resources::Missing(), std::vector<std::string>());
}

TEST_F(Ponies, BodyAndWingsHaveEveryClipThatIsPaired) {
    SceneNode* model = AddPonyModel(nullptr, 1001);
    // The body and the wings have a clip player each, so both names of a pair must be known to
    // their own player.
    for (const WingsAniMappingTemplate& pair : WingsAniMappingTemplate::Dic()) {
        EXPECT_TRUE(model->Get<ClipPlayer>()->Play(pair.key)) << pair.key;
        EXPECT_TRUE(model->FindDescendant("CH_Wing_01")->Get<ClipPlayer>()->Play(pair.WingsAnimation))
            << pair.key;
    }
}

TEST_F(Ponies, NoClipSinksAHoofAndLoopsHaveNoSeam) {
    SceneNode* model = AddPonyModel(nullptr, 1001);
    ClipPlayer& player = *model->Get<ClipPlayer>();
    for (const std::string& clip : player.ClipNames()) {
        const ClipState& state = *player.State(clip);
        for (int leg = 0; leg < pony::kLegCount; ++leg) {
            // Sampling poses the whole model, so each call replaces the last pose. The offset is
            // taken in the hoof's own space and turns with it, and the point is returned by value,
            // so two calls can be compared in either order.
            const auto soleAt = [&](float seconds) {
                player.Sample(clip, seconds);
                return HoofOf(*model, leg).ToWorld(-kUp * pony::kAnkleHeight);
            };
            float lowest = kInfinity;
            for (float seconds = 0; seconds < state.Length(); seconds += Time::kFrame)
                lowest = std::min(lowest, soleAt(seconds).y);
            EXPECT_GT(lowest, -0.003f) << clip;
            if (state.Wrap() == WrapMode::Loop) {
                // The second time stops just short of the length, where a loop would begin again
                // and the start would be compared with itself.
                EXPECT_LT(glm::distance(soleAt(0), soleAt(state.Length() - 1e-4f)), 0.005f) << clip;
            }
        }
    }
}

TEST_F(Ponies, PlantedHoovesStayPutFromAStrollToAGallop) {
    // Both clips are tried at pace 1, and each at other paces too, as a stride has to suit the
    // ground covered.
    const std::pair<std::string_view, float> kPaces[] = {{pony::kWalkClip, 0.25f},
                                                         {pony::kWalkClip, 1},
                                                         {pony::kRunClip, 1},
                                                         {pony::kRunClip, 1.5f},
                                                         {pony::kRunClip, 3}};
    for (const auto& [clip, speed] : kPaces) {
        SceneNode* model = AddPonyModel(nullptr, 1001);
        model->Get<ClipPlayer>()->Play(clip);
        float slid = 0, passed = 0;
        for (int frame = 0; frame < 150; ++frame) {
            const Vector3 before = HoofOf(*model, pony::kFrontLeft).Position();
            // The test moves the model itself and gives the clip player no speed, so the stride
            // can only follow from this movement.
            model->MoveInWorld(kForward * (speed * Time::kFrame));
            Step();
            const Vector3 after = HoofOf(*model, pony::kFrontLeft).Position();
            // The first 30 frames are left for settling. After that a frame counts only if the
            // hoof is down both before and after it, so lifting and landing do not pass for
            // sliding.
            if (frame < 30 || std::max(before.y, after.y) > pony::kAnkleHeight + 0.001f) continue;
            slid += std::abs(after.z - before.z);
            passed += speed * Time::kFrame;
        }
        // If the body passed 2 units while the hoof was down, the hoof may slide less than 0.2.
        // The strict comparison also fails when no frame counted, since 0 < 0 is false.
        EXPECT_LT(slid, 0.1f * passed) << clip << " at " << speed;
    }
}

TEST_F(Ponies, LongSkirtsStayAboveTheGroundInEveryClip) {
    SceneNode* model = AddPonyModel(nullptr, 1001);
    ClipPlayer& player = *model->Get<ClipPlayer>();
    for (int key : {1011, 1020, 1049}) {
        const DressupTemplate& dress = *DressupTemplate::Tem(key);
        // Has to come before the mesh is read, because a dress has no mesh until it is worn.
        DressPonyModel(*model, dress);
        const auto& worn = *model->FindDescendant(dress.ResName)->Get<SkinnedMeshRenderer>();
        const Mesh& mesh = *worn.SharedMesh();
        for (const std::string& clip : player.ClipNames()) {
            float lowest = kInfinity;
            // Four moments stand for the clip, since each of them skins all the vertices here by
            // hand.
            for (float progress : {0.2f, 0.45f, 0.7f, 0.95f}) {
                player.Sample(clip, progress * player.State(clip)->Length());
                for (std::size_t i = 0; i < mesh.Data().Positions.size(); ++i) {
                    const SkinWeights& skin = mesh.Data().Skin[i];
                    float height = 0;
                    for (int n = 0; n < 4; ++n) {
                        // The bind pose takes the vertex into the joint's space and ToWorld sets
                        // it where the joint is now. The heights are blended by weight: 0.2 at
                        // 0.75 and 0.4 at 0.25 give 0.25.
                        const Vector3 bound(mesh.BindPoses[skin.Joints[n]] *
                                            Vector4(mesh.Data().Positions[i], 1));
                        height += skin.Weights[n] * worn.Joints[skin.Joints[n]]->ToWorld(bound).y;
                    }
                    lowest = std::min(lowest, height);
                }
            }
            EXPECT_GT(lowest, -0.03f) << key << " in " << clip;
        }
    }
}

TEST_F(Ponies, EarsDuckUnderAWideBrimAndRiseUnderANarrowOne) {
    SceneNode* model = AddPonyModel(nullptr, 1001);
    model->Get<ClipPlayer>()->Play("0004_Idle");
    const auto uprightnessUnder = [&](std::string_view icon) {
        DressPonyModel(*model, *std::ranges::find(DressupTemplate::Dic(), icon, &DressupTemplate::Icon));
        Step();
        // The height of the turned up vector is the cosine of the ear's tilt: below 0.85 it leans
        // more than about 32 degrees, above 0.95 less than about 18.
        return (model->FindDescendant(pony::NameOf(pony::kLeftEar))->LocalRotation() * kUp).y;
    };
    EXPECT_LT(uprightnessUnder("Icon_Hat_09"), 0.85f);
    EXPECT_GT(uprightnessUnder("Icon_Hat_17"), 0.95f);
}

TEST_F(Ponies, TintChangesTheClothAndSparesPatternAndGold) {
    SceneNode* shoe = Resources::Instantiate(DressupTemplate::Tem(9001)->ResName);
    shoe->SetEuler({0, 180, 0});
    const auto isGreen = [](const Color& c) { return c.g > c.r + 0.2f; };
    const auto isGold = [](const Color& c) { return c.r > c.g && c.g > c.b + 0.3f; };
    const auto isWhite = [](const Color& c) { return std::min({c.r, c.g, c.b}) > 0.85f; };
    const Image plain = kit::Portrait(*shoe, 96, 96);

    Material* material = shoe->Get<MeshRenderer>()->OwnMaterial();
    material->SetMainColor({0, 1, 0});
    material->SetFloat("_HueFactor", 1);
    const Image tinted = kit::Portrait(*shoe, 96, 96);

    // With no green before, all the green found afterwards comes from the tint.
    EXPECT_EQ(CountPixels(plain, isGreen), 0);
    EXPECT_GT(CountPixels(tinted, isGreen), 1000);
    // The plus turns each lambda into a function pointer; as lambdas they have different types and
    // could not share a list.
    for (auto matches : {+isGold, +isWhite}) {
        // Makes sure there is enough of the colour to compare: 500 pixels before allow 400 to 600
        // after.
        ASSERT_GT(CountPixels(plain, matches), 100);
        EXPECT_NEAR(CountPixels(tinted, matches), CountPixels(plain, matches),
                    0.2 * CountPixels(plain, matches));
    }
}

TEST_F(Ponies, ADressIsMadeOnlyWhenWornAndThenShared) {
    const auto meshOf = [](const SceneNode* model) {
        return model->FindDescendant("CH_Clothes_11")->Get<MeshRenderer>()->SharedMesh();
    };
    SceneNode* models[] = {AddPonyModel(nullptr, 1001), AddPonyModel(nullptr, 1002)};
    // The node is there from the start, but stays without a mesh until the dress is worn.
    EXPECT_FALSE(meshOf(models[0]));
    for (SceneNode* model : models) {
        DressPonyModel(*model, *DressupTemplate::Tem(1011));
        // Releasing between the two dressings checks that a mesh in use survives, so that the
        // second pony gets the same one.
        Resources::ReleaseUnused();
    }
    EXPECT_TRUE(meshOf(models[0]));
    EXPECT_EQ(meshOf(models[0]), meshOf(models[1]));
}

}  // namespace
}  // namespace fw::content
