#pragma once

/// The sizes that the runner's content shares, in the track's units.
namespace fw::content::runner {

/// What is modelled in the kit's units is enlarged by this.
inline constexpr float kTrackScale = 2.5f;
inline constexpr float kLaneWidth = 3.17f;
/// The road is lifted so that the body rests at its usual height with the road within its probe's reach.
inline constexpr float kRoadHeight = 0.38f;
/// From the road up to the origin of the running body.
inline constexpr float kBodyHeight = 0.9f;
/// Nothing is seen beyond this; the haze is full a little before.
inline constexpr float kViewDistance = 160;

}  // namespace fw::content::runner
