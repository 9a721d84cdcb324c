#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace fw {

/// Numbers for a shader's uniforms, by name. Floats and colours are kept as vectors.
class ShaderValues {
public:
    /// Stands for a name, so that drawing compares no strings.
    using Key = int;
    static Key KeyOf(std::string_view name);

    void Set(std::string_view name, const Vector4& value);
    /// Null when it was never set.
    const Vector4* Find(Key key) const;

private:
    std::vector<std::pair<Key, Vector4>> mValues;
};

inline Vector4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}
inline Color ToColor(const Vector4& vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

/// Values for every shader whose material does not set them. They last until the next scene is loaded.
/// The house shaders' light and haze, with their defaults, are listed in assets/shaders/include/Light.glsl.
namespace ShaderGlobals {

void SetFloat(std::string_view name, float value);
void SetVector(std::string_view name, const Vector4& value);
void SetColor(std::string_view name, const Color& value);
/// Zero when it is not set.
Vector4 Vector(std::string_view name);
const ShaderValues& All();

/// For the engine, before each scene's recipe runs.
void Reset();

}  // namespace ShaderGlobals
}  // namespace fw
