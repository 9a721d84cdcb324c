#pragma once

#include <string>

namespace fw::playtest {

class Driver;

/// Random taps, drags, pinches and keys for that long, half of them on live colliders. Throws Failure for
/// whatever a Watch finds.
void PlayLikeAMonkey(Driver& driver, float seconds);
/// The same, but it gets deep into one scene: it seldom takes the back button, and is put back when it has
/// left.
void PlayLikeAMonkeyIn(Driver& driver, const std::string& scene, float seconds);
/// Plays until the current scene is left. Throws Failure when no touch did that in time.
void LeaveLikeAMonkey(Driver& driver, float patience);

}  // namespace fw::playtest
