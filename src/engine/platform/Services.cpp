/*
 * Stands in for the outside services: ads fail to load, the leaderboards know one local player,
 * and sharing does nothing. Ad callbacks run on a short-lived thread that is waited for, so they
 * are over when the call returns. Leaderboard answers are instead posted to the main thread
 * through Host and come later. Current builds the one shared set on first use and returns it by
 * reference, so that its members can be replaced.
 */
#include "engine/platform/Services.h"

#include <thread>

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"

namespace fw {
namespace {

/// Answers the way a real network does, but has done so on returning, so that a run stays repeatable.
void OnAnotherThread(const Action& answer) {
    // The caller is blocked until the answer returns, so an answer must not wait for the calling
    // thread or for a lock that it holds.
    std::thread(answer).join();
}

class MissingAd final : public Ad {
public:
    // The listener hears of the failure before the constructor returns, and so before the caller
    // of Load has the ad in hand.
    explicit MissingAd(AdNetwork::Listener listener) : mListener(std::move(listener)) {
        Fail(AdNotice::Kind::FailedToLoad);
    }

    bool IsLoaded() const override { return false; }
    void Show() override { Fail(AdNotice::Kind::FailedToShow); }
    void Hide() override {}
    // Later calls to Show then notify nobody.
    void Discard() override { mListener = nullptr; }
    float Height() const override { return 0; }

private:
    void Fail(AdNotice::Kind how) {
        // Capturing by reference works only because OnAnotherThread joins before this returns.
        if (mListener) OnAnotherThread([&] { mListener({how, "there is no ad network"}); });
    }

    AdNetwork::Listener mListener;
};

class OfflineAds final : public AdNetwork {
public:
    bool IsReachable() const override { return false; }
    void Initialize(const AdSettings&, Action onComplete) override { OnAnotherThread(onComplete); }
    Ref<Ad> Load(AdKind, const std::string&, const AdRequest&, Listener listener) override {
        return MakeRef<MissingAd>(std::move(listener));
    }
};

/// Signs in a local player without friends or achievements. Reports fail, as nothing receives them.
class OfflineLeaderboards final : public Leaderboards {
public:
    const LocalUser& User() const override { return *mUser; }

    void SignIn(Answer answer) override {
        // The task keeps its own Ref to the user instead of `this`, so it does not depend on this
        // object still existing. User shows the sign-in only once the task has run, just before
        // the answer is called.
        Host::PostToMainThread([user = mUser, answer] {
            *user = {.IsSignedIn = true, .Name = "Player", .Id = "local"};
            answer(true);
        });
    }

    void LoadFriends(Answer answer) override { Reply(answer, true); }
    void LoadAchievements(Records answer) override { Reply(answer, std::vector<std::string>()); }
    void LoadAchievementDescriptions(Records answer) override { Reply(answer, std::vector<std::string>()); }
    void ReportScore(const std::string&, std::int64_t, Answer answer) override { Reply(answer, false); }
    void ReportProgress(const std::string&, double, Answer answer) override { Reply(answer, false); }
    void ShowScores() override { Log::Info("There is no leaderboard to show offline."); }
    void ShowAchievements() override { Log::Info("There are no achievements to show offline."); }

private:
    template <class Callback, class Result>
    static void Reply(const Callback& answer, const Result& result) {
        // Both are captured by copy, as the references end with this call.
        Host::PostToMainThread([answer, result] { answer(result); });
    }

    Ref<LocalUser> mUser = MakeRef<LocalUser>();
};

/// There is no sheet to open, so no outcome follows.
class OfflineSharing final : public ShareSheet {
public:
    void Share(const std::string&, const Texture*) override {}
};

}  // namespace

Services& Services::Current() {
    static Services services{MakeRef<OfflineAds>(), MakeRef<OfflineLeaderboards>(),
                             MakeRef<OfflineSharing>()};
    return services;
}

}  // namespace fw
