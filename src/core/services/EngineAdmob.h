#pragma once

#include <map>

#include "engine/platform/AdNetwork.h"
#include "engine/scene/Component.h"

namespace fw {

/// The bridge to the ad network, on the node that lasts the whole run. It preloads the full-screen ads a
/// little after the start; none of the game's flows shows one. Everything here happens on the main thread.
class EngineAdmob : public Component {
public:
    /// An ad has granted its reward. Always carries `rewardCount`, whatever the network says.
    static inline Event<void(int)> OnCompleteRewardVideoEvent;

    // About banners, interstitials and rewarded ads.

    Event<void()> OnAdLoadedEvent;
    Event<void()> OnAdFailedToLoadEvent;
    Event<void()> OnAdOpeningEvent;
    /// Rewarded ads only.
    Event<void()> OnAdFailedToShowEvent;
    /// Not raised; rewards come through OnCompleteRewardVideoEvent.
    Event<void()> OnUserEarnedRewardEvent;
    Event<void()> OnAdClosedEvent;
    /// Banners and interstitials only.
    Event<void()> OnAdLeavingApplicationEvent;

    int rewardCount = 100;

    AdRequest CreateAdRequest() const;

    void RequestBannerAd();
    /// Requests one when there is none.
    void ShowBanner();
    void HideBanner();
    void DestroyBannerAd();
    /// Pushes the top bars of the interface down below the banner.
    void ResetUITopSize();

    void RequestAndLoadInterstitialAd();
    void ShowInterstitial();
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    /// Requests one when there is none.
    void ShowRewardVideo();

    void RequestAndLoadRewardedInterstitialAd();
    /// Requests one when none has loaded.
    void ShowRewardInterstitial();

protected:
    void Start() override;

private:
    void HandleInitCompleteAction();
    /// `listener` is called on the main thread, for as long as this component lives.
    Ref<Ad> Load(AdKind kind, const char* unitId, AdNetwork::Listener listener);
    Ref<Ad> LoadWithEvents(AdKind kind, const char* unitId);
    void RaiseEventFor(AdKind kind, const AdNotice& notice);
    void HandleRewardedInterstitial(int request, const AdNotice& notice);

    Ref<Ad> bannerView;
    Ref<Ad> interstitialAd;
    Ref<Ad> rewardedAd;
    Ref<Ad> rewardedInterstitialAd;
    /// The rewarded interstitials that have not answered yet, by the number of their request.
    std::map<int, Ref<Ad>> mLoading;
    int mLastRequest = 0;
};

}  // namespace fw
