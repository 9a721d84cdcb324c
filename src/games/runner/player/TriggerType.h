#pragma once

#include <array>

#include "engine/scene/SceneNode.h"

namespace fw {

/// What the runner can meet. A node is of a type when its tag contains the type's name.
enum class TriggerType { Coin, Magnet, Multiplier, Barrel, Pots, DoubleJump, JumpMode, FlyMode, Obstacle };

constexpr const char* TagOf(TriggerType type) {
    constexpr std::array kNames{"Coin",       "Magnet",   "Multiplier", "Barrel",  "Pots",
                                "DoubleJump", "JumpMode", "FlyMode",    "Obstacle"};
    return kNames[static_cast<int>(type)];
}

inline bool TagContains(const SceneNode& node, std::string_view text) {
    return node.Tag().find(text) != std::string::npos;
}

inline bool Is(const SceneNode& node, TriggerType type) {
    return TagContains(node, TagOf(type));
}

}  // namespace fw
