#pragma once

#include "engine/platform/AdNetwork.h"
#include "engine/platform/Leaderboards.h"
#include "engine/platform/ShareSheet.h"

namespace fw {

/// The services outside the game. A port to a system that has them puts its own providers here before the
/// first scene; until then the offline ones answer, which send nothing anywhere.
struct Services {
    Ref<AdNetwork> Ads;
    Ref<Leaderboards> Scores;
    Ref<ShareSheet> Sharing;

    static Services& Current();
};

}  // namespace fw
