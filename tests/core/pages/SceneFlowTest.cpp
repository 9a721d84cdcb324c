/*
 * Plays through whole stretches of the game, such as boot, hub, loading screen, small game and the
 * way back, and looks at scenes, nodes, sounds and rewards at chosen moments. Most tests begin
 * with Boot, start a switch or an effect and then move the clock with Run. Where a moment matters,
 * one Run stops just before it and the next goes just past it. A switch replaces the page, so
 * pages are fetched again afterwards, and handles show what was destroyed.
 */
#include "core/sound/Common.h"
#include "core/utils/DelayAction.h"
#include "core/utils/SceneShow.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

using SceneFlow = PlainGameTest;

template <class Page>
Page& CurrentPage() {
    // The cast to a reference throws std::bad_cast for a page of another type, so a test cannot go
    // on with the wrong one. The result is good only until the next switch of scene.
    return dynamic_cast<Page&>(*GameManager::Instance().Pbase);
}

TEST_F(SceneFlow, BootShowsTheLogoOfTheLanguageAndEntersTheHubAfterThreeSeconds) {
    for (const auto& [language, logoWidth] :
         {std::pair{"ChineseSimplified", 60}, {"ChineseTraditional", 40}, {"Chinese", 60}, {"English", 40}}) {
        // Set before the restart, so that the new engine boots with this language.
        mOptions.Language = language;
        RestartEngine();
        Scenes::Load("Boot");
        Run(2.9f);
        ASSERT_EQ(Scenes::Current(), "Boot");
        EXPECT_EQ(SceneNode::Find("game")->Get<Widget>()->Width(), logoWidth) << language;
        EXPECT_TRUE(IsNear(SceneNode::Find("game_")->LocalScale(), {1, -1, 1}));
        Run(0.2f);
        ASSERT_EQ(Game().QueryScene(), "Main");
        // The hub is shown before it takes touches: they are still off 3.1 s after the boot scene
        // was loaded and on at 3.4 s.
        EXPECT_FALSE(Game().Pbase->IsSceneTouchEnabled());
        Run(0.3f);
        EXPECT_TRUE(Game().Pbase->IsSceneTouchEnabled());
    }
}

TEST_F(SceneFlow, ASecondApplicationIsRefused) {
    Boot();
    const BaseApplication* first = BaseApplication::AppInstance();
    const Handle<PBase> hub = Game().Pbase;
    ToolUtils::CreateSceneNode<ApplicationScene>();
    // Longer than the 3 s after which the boot scene moves on, so a second application that was
    // let in would have had time to replace the hub.
    Run(4);
    EXPECT_TRUE(mLog.Contains("Library: There can be only one instance for Application."));
    EXPECT_EQ(BaseApplication::AppInstance(), first);
    EXPECT_TRUE(hub);
}

TEST_F(SceneFlow, ASwitchFreesTheOldSceneAndHoldsPlayUntilTheLoadingScreenHasGone) {
    Boot();
    EXPECT_FALSE(SceneNode::Find("Pause"));
    // The reference returned here ends with the statement. The handle does not keep the asset
    // alive, so it tells whether the shared store has let go of it.
    const Handle<Asset> oldAsset = Resources::SharedAsset("old", [] { return MakeRef<Asset>(); }).get();
    const int effect = Common::PlaySoundEffect("Common:button", 0, true, 1);
    ASSERT_TRUE(SoundManager::IsPlaying(effect));

    Game().EnterGame("P001");
    LoadingScene::GotoScene(kHubSceneName);  // Too late: the first request wins.
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "P001"; }));
    EXPECT_FALSE(oldAsset);
    EXPECT_FALSE(SoundManager::IsPlaying(effect));

    Run(0.9f);
    // A tap on the back button while the loading screen is still up must do nothing. If it
    // counted, the game would be left before it had finished loading once.
    TapNode("Goback");
    EXPECT_EQ(CurrentPage<plain::SmallGame>().TimesFinishedLoading, 0);
    Run(3);
    EXPECT_EQ(CurrentPage<plain::SmallGame>().TimesFinishedLoading, 1);
    EXPECT_FALSE(SceneNode::Find("LoadingRoot"));
    EXPECT_TRUE(SceneNode::Find("Pause"));

    TapNode("Goback");
    AwaitScene(kHubSceneName);
    EXPECT_FALSE(Game().IsGameCompleted(PageNumber::P001));
}

TEST_F(SceneFlow, ASwitchEndsEvenFromAPausedGameOrTowardsAnUnknownScene) {
    Boot();
    // At scale 0 the game's time stands still, so the switch can end only if it does not wait for
    // that time.
    Time::SetScale(0);
    GoTo("P001");
    Game().Pbase->GotoScene("Nowhere");
    // A scene that is not registered leads back to the hub and leaves its name in the log.
    AwaitScene(kHubSceneName);
    EXPECT_TRUE(mLog.Contains("Nowhere"));
}

TEST_F(SceneFlow, TheLoadingScreenStaysForItsMinimumTime) {
    Boot();
    LoadingScene::GotoScene("P001", kLoadingSceneName, 0.3f, 2);
    Run(3.9f);  // 1 s in, 2 s held, 1 s out.
    EXPECT_TRUE(PBase::IsLoading);
    Run(0.3f);
    EXPECT_FALSE(PBase::IsLoading);
}

TEST_F(SceneFlow, TheCameraFadeComesInSlowlyAndGoesOutFast) {
    Scenes::Register("Fading", [] {
        SceneNode* root = SceneNode::Create("FadingRoot");
        // The fade is drawn through the image material of this camera, whose alpha is checked
        // below.
        plain::Part<Camera>(*root, "Camera");
        root->Add<LoadingScene>()->LoadingFadeType = LoadingScene::FadeType::Camera_Fade;
    });
    Boot();
    LoadingScene::GotoScene("P001", "Fading");
    Run(0.5f);
    EXPECT_EQ(Scenes::Current(), "Fading");
    Run(0.2f);
    // Alpha 1 means fully covered. That is reached by 0.7 s, and 0.75 s later the whole switch is
    // over.
    EXPECT_EQ(SceneNode::Find("FadingRoot/Camera")->Get<Camera>()->ImageMaterial->MainColor().a, 1);
    Run(0.75f);
    EXPECT_FALSE(PBase::IsLoading);
}

TEST_F(SceneFlow, DelayedActionsOutliveTheSceneButNotTheirOwner) {
    Boot();
    bool ranFree = false;
    bool ranOwned = false;
    ToolUtils::AddDelayAction(nullptr, 2, [&] { ranFree = true; });
    // Both actions are due after 2 s, which pass during GoTo. The hub page that owns this one is
    // destroyed before then, and the action is dropped with it.
    ToolUtils::AddDelayAction(Game().Pbase, 2, [&] { ranOwned = true; });
    GoTo("P001");
    EXPECT_TRUE(ranFree);
    EXPECT_FALSE(ranOwned);
}

TEST_F(SceneFlow, ACompletedGameWaitsForItsChestAndLeavesTheRewardsForTheHub) {
    Boot();
    GoTo("P001");
    // The chest comes after 3 s and brings 10 points of experience and 50 gems.
    CurrentPage<plain::SmallGame>().CompleteGame(3, 10, 50, true);
    Run(2.9f);
    EXPECT_FALSE(SceneNode::Find("GemRewardsPopup"));
    Run(0.2f);
    EXPECT_EQ(TextOf("Gift_coin/CoinNum"), "+50");
    Run(8.7f);  // It shows for 0.6 s, opens by itself 6 s later and reports after 2.3 s more.
    // The report is due at 3 + 0.6 + 6 + 2.3 = 11.9 s. This check is made at 11.8 s and the next
    // at 12.1 s.
    EXPECT_FALSE(Game().IsGameCompleted(PageNumber::P001));
    Run(0.3f);
    EXPECT_TRUE(Game().IsGameCompleted(PageNumber::P001));
    AwaitScene(kHubSceneName);
    EXPECT_EQ(Game().LastGemRewardsCount, 50);
    EXPECT_EQ(Game().LastExpRewardsCount, 10);
    // The gems are only noted as the last reward here; the count itself has not changed yet.
    EXPECT_EQ(Game().QueryGemCount(), 0);
}

TEST_F(SceneFlow, TheInfoBoxSlidesBackToItsAnchor) {
    Boot();
    const SceneNode* box = SceneNode::Find("PlayerInfoBox");
    // A copy, since the box itself is about to move.
    const Vector3 home = box->Position();
    Game().Pbase->ShowPlayerInfo(false);
    Run(0.2f);
    EXPECT_GT(box->Position().x, home.x + 100);
    // The slide back starts from wherever the box is after 0.2 s and must still end exactly at the
    // anchor.
    Game().Pbase->ShowPlayerInfo(true);
    Run(0.5f);
    EXPECT_TRUE(IsNear(box->Position(), home));
}

TEST_F(SceneFlow, ASceneShowIgnoresRequestsWhileItRunsAndRemovesItsCover) {
    Boot();
    ToolUtils::ShowScene("P001", 1, 0.5f, false);
    ToolUtils::ShowScene("Boot", 1, 0, false);
    Run(0.4f);
    EXPECT_EQ(Scenes::Current(), kHubSceneName);
    Run(1);
    EXPECT_EQ(Scenes::Current(), "P001");
    EXPECT_FALSE(SceneNode::Find("_CameraScreenFade"));
    // Accepted again, because the first show has ended by now.
    ToolUtils::ShowScene(kHubSceneName, 1, 0, true);
    AwaitScene(kHubSceneName);
}

TEST_F(SceneFlow, APageChoosesItsMusicAndItsPauseButtonAndTicksThePickupTimer) {
    using enum PageNumber;
    Scenes::Register("P004", plain::BuildPage<plain::Page<P004>>);
    Scenes::Register("Quiet", plain::BuildPage<plain::Page<None>>);
    Boot();
    const AudioSource* music = SceneNode::Find("_LibraryEngine_")->Get<AudioSource>();
    // Only the page without a number lacks the pause button, and only P004 has a tune that differs
    // from the others.
    for (const auto& [scene, tune, hasPause] :
         {std::tuple{"P001", "Bg_04", true}, {"Quiet", "Bg_04", false}, {"P004", "Bg_02", true}}) {
        GoTo(scene);
        EXPECT_EQ(music->Clip()->Name, tune) << scene;
        EXPECT_EQ(SceneNode::Find("Pause") != nullptr, hasPause) << scene;
    }
    // The timer has also been ticking during the switches above, so the count starts afresh. With
    // a pickup due at every second tick, 4 s bring two.
    Game().TriggerCount = 0;
    Run(4);
    EXPECT_EQ(Game().TriggerCount, 2);
}

TEST_F(SceneFlow, APoppingButtonTakesTouchesOnlyAtFullSize) {
    Boot();
    SceneNode* button = SceneNode::Find("Goback");
    const Collider* collider = button->Get<Collider>();
    PMiniGame::HideBtn(button);
    // Hiding turns the collider off at once but the node only when it has shrunk. Showing goes the
    // other way: the node is active at once, and the collider follows when the button has its full
    // size, between 0.2 and 0.3 s.
    EXPECT_TRUE(button->IsActive() && !collider->IsEnabled());
    Run(0.3f);
    EXPECT_FALSE(button->IsActive());
    PMiniGame::ShowBtn(button);
    Run(0.2f);
    EXPECT_TRUE(button->IsActive() && !collider->IsEnabled());
    Run(0.1f);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(IsNear(button->LocalScale(), kOne));
}

}  // namespace
}  // namespace fw
