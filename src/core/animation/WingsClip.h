#pragma once

#include <string_view>

namespace fw {

class Entity;

/// Loops the clip that goes with `bodyClip` on the wings. Where there is none it logs an error and gives
/// false. An empty name just gives false.
bool PlayWingsClip(Entity& wings, std::string_view bodyClip);

}  // namespace fw
