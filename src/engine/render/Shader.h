#pragma once

#include <string>
#include <string_view>

#include "engine/render/ShaderValues.h"
#include "engine/scene/Object.h"

namespace fw {

/// Lower queues are drawn first. Up to kSkyQueue things are drawn front to back, above it back to front.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kSkyQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Back, Front, Off };

struct DrawState {
    BlendMode Blend = BlendMode::Off;
    CullMode Cull = CullMode::Back;
    bool DepthTest = true;
    bool DepthWrite = true;
    /// Pulled a hair towards the camera, for what lies flat on another surface.
    bool Decal = false;
    /// Its depth is laid down first, so that a see-through thing shows only its nearest surface.
    bool DepthFirst = false;
    /// It counts as right in front of the camera, so it shows over everything and still hides its own back.
    bool OnTop = false;

    bool operator==(const DrawState&) const = default;
};

/// One of the files in assets/shaders/; the README there tells how to write one.
struct Shader {
    /// By the name in its header. An unknown one is reported as missing and "Unlit" stands in for it.
    static Ref<Shader> Find(std::string_view name);
    static std::vector<std::string> Names();

    std::string Name;
    int Queue = kOpaqueQueue;
    DrawState State;
    /// For the values that neither the material nor the globals set.
    ShaderValues Defaults;
    /// Both stages, with the includes filled in.
    std::string Source;
};

}  // namespace fw
