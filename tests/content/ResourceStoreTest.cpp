/*
 * Goes through the resource list, the sprite atlas, the scenes and the tables, and checks that
 * what they name can be loaded, built or shown. Templates are built under an inactive shelf, so
 * they do not wake, while the scene tests boot the real game. The fixture's destructor fails a
 * test if a resource was reported missing, so some loads are made without looking at their result.
 */
#include <gmock/gmock.h>

#include "content/dresses/Wardrobe.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiRoot.h"
#include "tables/BuildingTemplate.h"
#include "tables/DressupTemplate.h"
#include "tables/GameTemplate.h"
#include "tables/MainTriggerTemplate.h"
#include "tables/PlayerTemplate.h"
#include "tables/SoundTemplate.h"
#include "tests/support/GameTest.h"

namespace fw {
namespace {

/// Whatever is reported as missing along the way fails the test.
class ResourceStore : public GameTest {
protected:
    // The shelf is a member and so exists before this body runs; it is switched off before the
    // first Build.
    ResourceStore() { mShelf->SetActive(false); }
    ~ResourceStore() override { EXPECT_THAT(Resources::Missing(), testing::IsEmpty()); }

    /// The instance does not wake, so it needs no scene round it.
    SceneNode* Build(std::string_view path) { return Resources::Instantiate(path, mShelf); }

    void ExpectEffect(std::string_view name) {
        // The name is used twice: "UnLock" gives "Particles/UnLock/UnLock".
        const SceneNode* effect = Build(fmt::format("Particles/{0}/{0}", name));
        EXPECT_TRUE(effect && effect->Get<ParticleSystem>()) << name;
    }

    /// Loads the clips on and below `root`, and what their messages ask for.
    void LoadClips(const SceneNode& root) {
        // The flag takes in inactive nodes, and under the shelf none is active.
        for (ClipPlayer* player : root.GetAllInChildren<ClipPlayer>(true)) {
            for (const std::string& name : player->ClipNames()) {
                const ClipState* state = player->State(name);
                ASSERT_TRUE(state) << name;
                for (const auto& [time, sent] : state->Clip().Messages()) {
                    // The result is dropped on purpose, as a missing effect is caught in the
                    // destructor.
                    if (sent.Name == "AER_PlayEffect") Build("Particles/AnimationEffects/" + sent.Text);
                    // Reads as "if it is a sound message, its sound is in the table"; other
                    // messages pass.
                    EXPECT_TRUE(sent.Name != "AER_PlaySound" || SoundTemplate::Tem(sent.Text)) << sent.Text;
                }
            }
        }
    }

    Handle<SceneNode> mShelf = SceneNode::Create("Shelf");
};

TEST_F(ResourceStore, EveryAssetLoadsAndEveryTemplateBuildsWithItsClips) {
    UiRoot::Create();  // Some recipes look into the interface that they are made for.
    ASSERT_THAT(Resources::List(), testing::Not(testing::IsEmpty()));
    for (const std::string& path : Resources::List()) {
        SCOPED_TRACE(path);
        // Load is tried on each listed path, and those that give no template are done here.
        if (!Resources::Load<NodeTemplate>(path)) continue;
        SceneNode* instance = Build(path);
        LoadClips(*instance);
        // Destroyed at once, so that instances do not pile up on the shelf over the whole list.
        instance->DestroyNow();
    }
}

TEST_F(ResourceStore, EverySpriteShowsSomething) {
    constexpr float kLongerSide = 48;
    for (const std::string& name : Atlas::Default()->Names()) {
        const AtlasSprite* sprite = Atlas::Default()->Find(name);
        ASSERT_TRUE(sprite) << name;
        // Scales the longer side to 48 and rounds up: 100 by 40 becomes 48 by 20. Rounding up also
        // keeps a thin sprite, such as 200 by 1, at one pixel instead of none.
        const glm::ivec2 size(
            glm::ceil(sprite->Size * kLongerSide / std::max(sprite->Size.x, sprite->Size.y)));
        const Image picture = sprite->Paint(size.x, size.y);
        // The sum of opacity, so faint pixels count in part and the total must exceed one solid
        // pixel.
        float covered = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) covered += picture.Pixel(x, y).a;
        }
        EXPECT_GT(covered, 1) << name;
    }
}

TEST_F(ResourceStore, EverySceneStartsAndIsDrawn) {
    Boot();
    for (const std::string& scene : Scenes::Names()) {
        // Boot has already run, and the other two are only passed through on the way to a scene.
        if (scene == "Boot" || scene == kLoadingSceneName || scene == kBlankSceneName) continue;
        SCOPED_TRACE(scene);
        LoadingScene::GotoScene(scene);
        // Both are needed, since the scene can be current while loading is still going on.
        ASSERT_TRUE(RunUntil([&] { return Scenes::Current() == scene && !PBase::IsLoading; }));
        Run(1);
        mEngine->Step(true);
    }
}

TEST_F(ResourceStore, HoldsWhatTheTablesName) {
    const auto expectSprite = [](const std::string& name) {
        // A row may leave its icon empty; only a name that is given must be found.
        EXPECT_TRUE(name.empty() || Atlas::Default()->Find(name)) << name;
    };
    for (const SoundTemplate& sound : SoundTemplate::Dic()) {
        // One row can name several clips: "a:b" asks for "Audio/a" and "Audio/b".
        for (const std::string_view clip : Strings::Split(sound.Name, ':'))
            EXPECT_TRUE(Resources::Exists(fmt::format("Audio/{}", clip))) << sound.key;
    }
    for (const GameTemplate& game : GameTemplate::Dic()) {
        expectSprite(game.EnableIcon);
        // The last place of the ring only says "ComingSoon".
        EXPECT_TRUE(game.key == "P005" || Scenes::Exists(game.key)) << game.key;
    }
    for (const BuildingTemplate& building : BuildingTemplate::Dic()) {
        expectSprite(building.Icon);
        EXPECT_TRUE(Resources::Load<NodeTemplate>(building.NodeTemplatePathName)) << building.key;
    }
    for (const MainTriggerTemplate& pickup : MainTriggerTemplate::Dic()) {
        EXPECT_TRUE(Build(pickup.NodeTemplatePath)) << pickup.key;
        ExpectEffect(pickup.ParticleEffect);
    }
    // Which parts each pony's model has for the dresses is PoniesTest's matter.
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        if (!content::IsAttached(dress.Type) && !content::IsPartOfModel(dress.Type)) continue;
        expectSprite(dress.Icon);
        if (!dress.EffectName.empty()) ExpectEffect(dress.EffectName);
    }
    for (const PlayerTemplate& pony : PlayerTemplate::Dic()) {
        expectSprite(pony.Icon);
        const SceneNode* model = Build(pony.NodeTemplatePathName);
        ASSERT_TRUE(model) << pony.key;
        for (const std::string& clip :
             {pony.Run, pony.Walk, pony.Idle, pony.Jump, pony.Win, pony.Lose, pony.Happy, pony.FlyUp,
              pony.FlyIdle, pony.FlyDown, pony.FlyStraight, pony.Failure, pony.TurnBack}) {
            // An empty name means that the pony has no such clip, which is allowed.
            EXPECT_TRUE(clip.empty() || model->Get<ClipPlayer>()->HasClip(clip)) << pony.key << clip;
        }
    }
}

TEST_F(ResourceStore, ASwitchFreesTheOldScenesMeshesAndARoundTripLeavesNoMoreLoaded) {
    Boot();
    GoTo("Capture");
    // The baseline is taken in the scene to which the test returns, so both counts cover the same
    // content.
    const int loaded = Resources::LoadedCount();
    GoTo(kHubSceneName);
    // Handles do not keep a mesh alive, so they turn null once it is freed; holding the shared
    // pointers would spoil the test.
    std::vector<Handle<Mesh>> meshes;
    for (const auto* renderer : SceneNode::Find("Art/Scenery")->GetAllInChildren<MeshRenderer>())
        meshes.push_back(renderer->SharedMesh().get());
    ASSERT_FALSE(meshes.empty());

    LoadingScene::GotoScene("Capture");
    // Stops halfway, in the blank scene, where the old scene is gone and the next one cannot yet
    // hold its meshes.
    ASSERT_TRUE(RunUntil([&] { return Scenes::Current() == kBlankSceneName; }));
    Step();
    EXPECT_EQ(std::ranges::count_if(meshes, [](const Handle<Mesh>& mesh) { return mesh.Get() != nullptr; }),
              0);
    AwaitScene("Capture");
    // Fewer is fine; only growth over the round trip would mean that something stays loaded.
    EXPECT_LE(Resources::LoadedCount(), loaded);
}

}  // namespace
}  // namespace fw
