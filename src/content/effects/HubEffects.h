#pragma once

namespace fw::content {

/// The marks of the hub: the selected pony's ring, a pony's shadow, the tapped spot, petting and the hint.
void RegisterHubEffects();

}  // namespace fw::content
