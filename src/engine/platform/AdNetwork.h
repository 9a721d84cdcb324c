#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace fw {

struct AdSettings {
    std::string AppId;
    /// Whether the game is paused while an ad has put it in the background.
    bool PausesGame = false;
    /// Nothing leaves the question open.
    std::optional<bool> IsForChildren;
    /// These get sample ads only.
    std::vector<std::string> TestDevices;
};

struct AdRequest {
    std::vector<std::string> TestDevices;
    std::vector<std::string> Keywords;
    std::optional<bool> IsForChildren;
    std::map<std::string, std::string> Extras;
};

/// A banner lies along the top edge, as wide as the screen; the others cover the screen.
enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial };

/// Something that happened to an ad.
struct AdNotice {
    enum class Kind { Loaded, FailedToLoad, Opened, FailedToShow, Closed, LeftGame, Rewarded };

    Kind What = Kind::Loaded;
    /// The reason for a failure.
    std::string Error = {};
    /// The size of a reward, as the network sees it.
    double Amount = 0;
};

/// Letting go of an ad leaves it running and reporting; only Discard ends it.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Discard() = 0;
    /// In screen pixels.
    virtual float Height() const = 0;
};

/// Called on the main thread, but free to run the callbacks on any thread.
class AdNetwork {
public:
    using Listener = std::function<void(const AdNotice&)>;

    virtual ~AdNetwork() = default;

    /// Whether the internet can be reached.
    virtual bool IsReachable() const = 0;
    virtual void Initialize(const AdSettings& settings, Action onComplete) = 0;
    /// Makes an ad and starts to load it.
    virtual Ref<Ad> Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                         Listener listener) = 0;
};

}  // namespace fw
