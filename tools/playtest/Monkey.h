#pragma once

namespace fw::playtest {

class Driver;

/// Random taps, drags, pinches and keys for that long, half of them on live colliders.
void PlayLikeAMonkey(Driver& driver, float seconds);

}  // namespace fw::playtest
