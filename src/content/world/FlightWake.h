#pragma once

namespace fw {
class MainScene;
}

namespace fw::content::valley {

/// Stardust behind the flying pony and a shadow below it, which make it easy to find over a busy town.
void AddFlightWake(MainScene* world);

}  // namespace fw::content::valley
