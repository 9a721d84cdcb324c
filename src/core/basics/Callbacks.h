#pragma once

#include <functional>
#include <string>

namespace fw {

class SceneNode;

// The shapes of the game's callbacks; an empty one stands for none. Where several may listen, an Event of
// the same signature is used.

using ED_Void = std::function<void()>;
using ED_Void_I = std::function<void(int)>;
using ED_Void_B = std::function<void(bool)>;
using ED_Void_S = std::function<void(const std::string&)>;
using ED_Bool_I = std::function<bool(int)>;
using ED_Void_Go = std::function<void(SceneNode*)>;
using ED_Void_Go_I = std::function<void(SceneNode*, int)>;

}  // namespace fw
