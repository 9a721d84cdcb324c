#pragma once

#include "core/basics/EngineSingleton.h"

namespace fw::content {

/// In a scene that has one of these, rewards fly to the info box small and without their halo and trail. It
/// is for where they come by the dozen and would hide the play.
class QuietFlights : public EngineSingleton<QuietFlights> {};

}  // namespace fw::content
