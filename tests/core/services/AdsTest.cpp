/*
 * Drives EngineAdmob against a scripted ad network, so that a test decides when an ad loads, pays
 * or closes. A test puts the network into Services, calls the bridge, plays the network's part
 * through Complete or Tell, and then reads the ad's Calls, the log or mRewards. Notices come from
 * another thread, so a reward reaches the game's listeners with the next Step and not inside Tell.
 * One test leaves the scripted network out and checks how loads fail offline.
 */
#include <thread>

#include "core/app/BaseApplication.h"
#include "core/services/EngineAdmob.h"
#include "core/utils/Ads.h"
#include "engine/platform/Services.h"
#include "engine/ui/ScreenAnchor.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

using Notice = AdNotice::Kind;

struct ScriptedAd : Ad {
    bool IsLoaded() const override { return Loaded; }
    void Show() override { Calls += "show "; }
    void Hide() override { Calls += "hide "; }
    void Discard() override { Calls += "discard "; }
    float Height() const override { return 50; }

    // Calls the listener from a second thread, as a network library may, so a bridge that handled
    // the notice on the spot would be caught. The join keeps the captured references valid and the
    // order of notices fixed. Loaded is only ever switched on here, so a later Closed leaves it
    // true.
    void Tell(Notice what) {
        Loaded |= what == Notice::Loaded;
        std::thread([&] { Listener({.What = what, .Amount = 10}); }).join();
    }

    AdKind Kind = AdKind::Banner;
    AdNetwork::Listener Listener;
    bool Loaded = false;
    std::string Calls;
};

struct ScriptedNetwork : AdNetwork {
    bool IsReachable() const override { return true; }
    // Keeps the callback instead of calling it, so the test chooses the moment at which the
    // network becomes ready.
    void Initialize(const AdSettings&, Action onComplete) override { Complete = onComplete; }
    Ref<Ad> Load(AdKind kind, const std::string&, const AdRequest&, Listener listener) override {
        const auto ad = Ads.emplace_back(MakeRef<ScriptedAd>());
        ad->Kind = kind;
        ad->Listener = listener;
        return ad;
    }

    Action Complete;
    std::vector<Ref<ScriptedAd>> Ads;
};

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        EngineAdmob::OnCompleteRewardVideoEvent.Add(mBridge,
                                                    [this](int count) { mRewards.push_back(count); });
    }

    /// Before the first frame.
    void UseScriptedNetwork() { Services::Current().Ads = mNetwork; }

    EngineAdmob* mBridge = SceneNode::Create()->Add<EngineAdmob>();
    Ref<ScriptedNetwork> mNetwork = MakeRef<ScriptedNetwork>();
    // Refers into mNetwork, so it has to be declared after it.
    std::vector<Ref<ScriptedAd>>& mAds = mNetwork->Ads;
    std::vector<int> mRewards;
};

TEST_F(AdsTest, OfflineEveryLoadFailsOnTheMainThread) {
    std::vector<std::thread::id> failures;
    mBridge->OnAdFailedToLoadEvent.Add(nullptr, [&] { failures.push_back(std::this_thread::get_id()); });
    Run(7);
    EXPECT_TRUE(mLog.Contains("Initialization complete"));
    // The event is expected twice although three kinds of ad are preloaded; the failure of the
    // rewarded interstitial is looked up in the log instead.
    EXPECT_EQ(failures, std::vector(2, std::this_thread::get_id()));
    EXPECT_TRUE(mLog.Contains("RewardedInterstitialAd load failed, error: there is no ad network"));
}

TEST_F(AdsTest, ThreeAdsArePreloadedSixSecondsAfterTheNetworkIsReady) {
    UseScriptedNetwork();
    Run(7);
    mBridge->ShowInterstitial();
    mNetwork->Complete();
    // The delay counts from Complete and not from the start: the seven seconds before it load
    // nothing, 5.9 seconds after it are still too few, and 6.1 are enough.
    Run(5.9f);
    EXPECT_TRUE(mAds.empty());
    Run(0.2f);
    ASSERT_EQ(mAds.size(), 3u);
    EXPECT_EQ(mAds[0]->Kind, AdKind::Interstitial);
    EXPECT_EQ(mAds[1]->Kind, AdKind::Rewarded);
    EXPECT_EQ(mAds[2]->Kind, AdKind::RewardedInterstitial);

    mBridge->ShowInterstitial();
    EXPECT_EQ(mLog.Count("Interstitial ad is not ready yet"), 1);
    // No Step is needed before the next show, because the ad itself answers IsLoaded.
    mAds[0]->Tell(Notice::Loaded);
    mBridge->ShowInterstitial();
    mBridge->RequestAndLoadInterstitialAd();
    EXPECT_EQ(mAds[0]->Calls, "show discard ");
}

TEST_F(AdsTest, AReplacedRewardedAdStillPaysAndALateNoticeIsHarmless) {
    UseScriptedNetwork();
    mBridge->ShowRewardVideo();
    mBridge->ShowRewardVideo();
    mBridge->RequestAndLoadRewardedAd();
    // Complete was never called, so these ads come from the bridge's own calls and not from the
    // preload. The replaced ad has no "discard", since it may still owe the player a reward.
    EXPECT_EQ(mAds.at(0)->Calls, "show ");
    mAds[0]->Tell(Notice::Rewarded);
    EXPECT_TRUE(mRewards.empty());
    Step();
    // The game pays 100 although the notice carries an Amount of 10.
    EXPECT_EQ(mRewards, std::vector{100});

    EngineAdmob::OnCompleteRewardVideoEvent.Add(nullptr, [](int) { ADD_FAILURE(); });
    mAds.at(1)->Tell(Notice::Rewarded);
    // The notice is already waiting when the bridge goes, so the next Step must drop it without
    // raising the event.
    mBridge->DestroyNow();
    Step();
}

TEST_F(AdsTest, ARewardedInterstitialIsKeptFromItsLoadUntilItIsDismissed) {
    UseScriptedNetwork();
    mBridge->ShowRewardInterstitial();
    mAds.at(0)->Tell(Notice::Loaded);
    Step();
    mBridge->ShowRewardInterstitial();
    mAds[0]->Tell(Notice::Rewarded);
    mAds[0]->Tell(Notice::Closed);
    Step();
    EXPECT_TRUE(mLog.Contains("User Rewarded: 10"));
    EXPECT_EQ(mRewards, std::vector{100});

    // The closed ad is spent, so this call logs "not ready" like the very first one, and the old
    // ad is not shown again.
    mBridge->ShowRewardInterstitial();
    EXPECT_EQ(mAds[0]->Calls, "show ");
    EXPECT_EQ(mAds.size(), 2u);
    EXPECT_EQ(mLog.Count("Rewarded ad is not ready yet."), 2);
}

TEST_F(AdsTest, HidingTheBannerBringsTheTopBarsBackAsFarAsTheyExist) {
    UseScriptedNetwork();
    ToolUtils::HideAds();
    EXPECT_EQ(mLog.Count("admob 异常！"), 1);
    {
        const BuildScope whole;
        SceneNode::Create()->Add<BaseApplication>()->mAdmob = mBridge;
    }
    std::vector<ScreenAnchor*> anchors;
    for (const char* name : {"Screen_TopLeft", "Screen_TopRight", "Screen_Top"}) {
        anchors.push_back(SceneNode::Create(name)->Add<ScreenAnchor>());
        anchors.back()->SetOffset({7, 0});
        anchors.back()->SetEnabled(false);
    }
    mBridge->ShowBanner();
    mBridge->ResetUITopSize();
    EXPECT_TRUE(anchors[2]->IsEnabled());
    ToolUtils::HideAds();
    EXPECT_EQ(mAds.at(0)->Calls, "hide ");
    EXPECT_EQ(anchors[2]->Offset(), Vector2(7, 0));
    EXPECT_TRUE(mLog.Contains("show admob banner"));

    mBridge->ResetUITopSize();
    // An inactive node is not found by its name, which stops HideAds halfway: the left bar is
    // already back at (7, 0), while the last one keeps the -50 that makes room for the banner's
    // height of 50.
    anchors[1]->Node()->SetActive(false);
    ToolUtils::HideAds();
    EXPECT_EQ(anchors[0]->Offset(), Vector2(7, 0));
    EXPECT_EQ(anchors[2]->Offset(), Vector2(7, -50));
    EXPECT_EQ(mLog.Count("admob 异常！"), 2);
}

}  // namespace
}  // namespace fw
