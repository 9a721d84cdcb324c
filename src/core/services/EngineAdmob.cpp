/*
 * Connects the game to the ad network: starts it, loads and shows ads of four kinds, and turns the
 * network's notices into events. Start initialises the network, whose answer schedules the first
 * loads of the three full-screen kinds. Load wraps its listener so that notices from any thread
 * arrive on the main one, and only while the component lives. Banners, interstitials and rewarded
 * ads share RaiseEventFor. Rewarded interstitials have a handler of their own, which makes an ad
 * available for showing once it has loaded.
 */
#include "core/services/EngineAdmob.h"

#include <utility>

#include "core/basics/GameConst.h"
#include "core/services/TopAnchors.h"
#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"

namespace fw {
namespace {

/// Game seconds between the network's start and the first loads, which keeps them clear of the boot.
constexpr float kPreloadDelay = 6;
constexpr const char* kKeyword = "game";

std::vector<std::string> TestDevices() {
    return {"SIMULATOR", "TEST_DEVICE"};
}

/// A callback for any thread, which runs `body` on the main thread if `owner` still lives by then.
template <class... Args>
std::function<void(Args...)> OnMainThread(Object* owner, std::function<void(Args...)> body) {
    // Shared, because handles may not be copied on other threads.
    const auto guarded = MakeRef<std::function<void(Args...)>>([alive = Handle(owner), body](Args... args) {
        // Tested when the body is about to run, not when it is posted, because the owner may end
        // between the two.
        if (alive) body(args...);
    });
    // The arguments are captured by value, as the caller's own may be gone by the time the main
    // thread gets to them.
    return [guarded](Args... args) { Host::PostToMainThread([guarded, args...] { (*guarded)(args...); }); };
}

void Discard(Ref<Ad>& ad) {
    // The reference is emptied before Discard runs, so nothing reached from that call can still
    // use the ad through it.
    if (ad) std::exchange(ad, nullptr)->Discard();
}

}  // namespace

void EngineAdmob::Start() {
    const AdSettings settings{
        .AppId = GameConst::ADMOB_APP_ID, .PausesGame = true, .TestDevices = TestDevices()};
    Services::Current().Ads->Initialize(settings,
                                        OnMainThread(this, Action([this] { HandleInitCompleteAction(); })));
}

void EngineAdmob::HandleInitCompleteAction() {
    Log::Info("Initialization complete");
    // Banners are left out of these first loads; one is loaded when RequestBannerAd or ShowBanner
    // asks for it.
    CallAfter("RequestAndLoadInterstitialAd", kPreloadDelay, [this] { RequestAndLoadInterstitialAd(); });
    CallAfter("RequestAndLoadRewardedAd", kPreloadDelay, [this] { RequestAndLoadRewardedAd(); });
    CallAfter("RequestAndLoadRewardedInterstitialAd", kPreloadDelay,
              [this] { RequestAndLoadRewardedInterstitialAd(); });
}

AdRequest EngineAdmob::CreateAdRequest() const {
    return {.TestDevices = TestDevices(),
            .Keywords = {kKeyword},
            .IsForChildren = false,
            .Extras = {{"color_bg", "9B30FF"}}};
}

Ref<Ad> EngineAdmob::Load(AdKind kind, const char* unitId, AdNetwork::Listener listener) {
    return Services::Current().Ads->Load(kind, unitId, CreateAdRequest(),
                                         OnMainThread(this, std::move(listener)));
}

Ref<Ad> EngineAdmob::LoadWithEvents(AdKind kind, const char* unitId) {
    // Capturing `this` is sound because Load wraps the listener, which drops a notice that comes
    // after the component has ended.
    return Load(kind, unitId, [this, kind](const AdNotice& notice) { RaiseEventFor(kind, notice); });
}

void EngineAdmob::RaiseEventFor(AdKind kind, const AdNotice& notice) {
    using enum AdNotice::Kind;
    // Decides on the last three events: LeftGame from a rewarded ad raises nothing, and neither
    // does FailedToShow from a banner or an interstitial.
    const bool isRewarded = kind == AdKind::Rewarded;
    if (notice.What == Loaded) OnAdLoadedEvent.Raise();
    if (notice.What == FailedToLoad) OnAdFailedToLoadEvent.Raise();
    if (notice.What == Opened) OnAdOpeningEvent.Raise();
    if (notice.What == Closed) OnAdClosedEvent.Raise();
    if (notice.What == LeftGame && !isRewarded) OnAdLeavingApplicationEvent.Raise();
    if (notice.What == FailedToShow && isRewarded) OnAdFailedToShowEvent.Raise();
    if (notice.What == Rewarded && isRewarded) OnCompleteRewardVideoEvent.Raise(rewardCount);
}

void EngineAdmob::RequestBannerAd() {
    Log::Info("Requesting Banner Ad.");
    // The old banner goes first, as overwriting its reference would not discard it.
    DestroyBannerAd();
    bannerView = LoadWithEvents(AdKind::Banner, GameConst::ADMOB_BANNER_ID);
}

void EngineAdmob::ShowBanner() {
    // Null means never requested or destroyed since. A banner that is still loading is not null
    // and goes on to Show.
    if (!bannerView) return RequestBannerAd();
    bannerView->Show();
}

void EngineAdmob::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void EngineAdmob::DestroyBannerAd() {
    Discard(bannerView);
}

void EngineAdmob::ResetUITopSize() {
    // Negative because the anchors move down: a banner of height 50 shifts them by -50.
    if (bannerView) OffsetTopAnchors(-bannerView->Height());
}

void EngineAdmob::RequestAndLoadInterstitialAd() {
    Log::Info("Requesting Interstitial Ad.");
    DestroyInterstitialAd();
    interstitialAd = LoadWithEvents(AdKind::Interstitial, GameConst::ADMOB_INTERSTITIAL_ID);
}

void EngineAdmob::ShowInterstitial() {
    if (!interstitialAd) return;
    // The reference is set as soon as the ad is requested, so it does not tell whether loading has
    // finished.
    if (!interstitialAd->IsLoaded()) return Log::Info("Interstitial ad is not ready yet");
    interstitialAd->Show();
}

void EngineAdmob::DestroyInterstitialAd() {
    Discard(interstitialAd);
}

void EngineAdmob::RequestAndLoadRewardedAd() {
    Log::Info("Requesting Rewarded Ad.");
    // The earlier one is not discarded: it may be playing and still owe its reward.
    rewardedAd = LoadWithEvents(AdKind::Rewarded, GameConst::ADMOB_REWARD_ID);
}

void EngineAdmob::ShowRewardVideo() {
    if (rewardedAd) return rewardedAd->Show();
    RequestAndLoadRewardedAd();
    Log::Info("Rewarded ad is not ready yet.");
}

void EngineAdmob::RequestAndLoadRewardedInterstitialAd() {
    Log::Info("Requesting Rewarded Interstitial Ad.");
    // Each request gets its own number, from 1 up. The listener carries the number because the ad
    // itself does not exist yet when the listener is built.
    const int request = ++mLastRequest;
    mLoading[request] =
        Load(AdKind::RewardedInterstitial, GameConst::ADMOB_REWARD_INTERSTITIAL_ID,
             [this, request](const AdNotice& notice) { HandleRewardedInterstitial(request, notice); });
}

void EngineAdmob::ShowRewardInterstitial() {
    // Set by the Loaded notice and not by the request, so an ad found here has finished loading.
    if (rewardedInterstitialAd) return rewardedInterstitialAd->Show();
    RequestAndLoadRewardedInterstitialAd();
    Log::Info("Rewarded ad is not ready yet.");
}

void EngineAdmob::HandleRewardedInterstitial(int request, const AdNotice& notice) {
    using enum AdNotice::Kind;
    switch (notice.What) {
        case Loaded:
            // extract takes the entry out of the map and keeps its ad alive until it is stored. An
            // unknown number gives an empty node and leaves the current ad in place. If requests 1
            // and 2 are both waiting, the one that loads last is the one that will be shown.
            if (auto loaded = mLoading.extract(request)) rewardedInterstitialAd = loaded.mapped();
            return Log::Info("RewardedInterstitialAd loaded");
        case FailedToLoad:
            // Drops this request alone: an ad that loaded earlier can still be shown.
            mLoading.erase(request);
            return Log::Info("RewardedInterstitialAd load failed, error: {}", notice.Error);
        case Opened: return Log::Info("Rewarded Interstitial presented.");
        // An ad serves for one showing. With the reference empty, the next ShowRewardInterstitial
        // requests a fresh one.
        case Closed: rewardedInterstitialAd.reset(); return Log::Info("Rewarded Interstitial dismissed.");
        case FailedToShow:
            // As after closing, the ad is dropped so that the next call requests another instead
            // of trying this one again.
            rewardedInterstitialAd.reset();
            return Log::Info("Rewarded Interstitial failed to present.");
        case Rewarded:
            Log::Info("User Rewarded: {}", notice.Amount);
            return OnCompleteRewardVideoEvent.Raise(rewardCount);
        case LeftGame: return;
    }
}

}  // namespace fw
