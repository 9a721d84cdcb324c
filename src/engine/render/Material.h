#pragma once

#include <optional>

#include "engine/render/Shader.h"
#include "engine/scene/Resources.h"

namespace fw {

class Texture;

/// A shader and its values. Renderers that share a mesh and a material are drawn together, so share them.
/// A copy (`MakeRef<Material>(other)`) is independent.
class Material : public Asset {
public:
    explicit Material(std::string_view shaderName = "Lit", const Color& mainColor = kWhite);
    explicit Material(Ref<Shader> shader);

    /// Never null.
    const Ref<Shader>& GetShader() const { return mShader; }
    /// Keeps the values and a queue that was set. Null changes nothing.
    void SetShader(Ref<Shader> shader);

    /// The shader's, unless one was set.
    int Queue() const { return mQueue.value_or(mShader->Queue); }
    void SetQueue(std::optional<int> queue) { mQueue = queue; }

    const Color& MainColor() const { return mMainColor; }
    void SetMainColor(const Color& color) { mMainColor = color; }

    /// Null counts as plain white.
    const Ref<Texture>& MainTexture() const { return mMainTexture; }
    void SetMainTexture(Ref<Texture> texture) { mMainTexture = std::move(texture); }
    /// The main texture is read at uv * tiling + offset.
    const Vector2& TextureTiling() const { return mTiling; }
    const Vector2& TextureOffset() const { return mOffset; }
    void SetTextureTiling(const Vector2& tiling) { mTiling = tiling; }
    void SetTextureOffset(const Vector2& offset) { mOffset = offset; }

    /// Further values, named like the shader's uniforms. One that was not set reads as the shader's
    /// default, or as zero.
    float NamedFloat(std::string_view name) const { return NamedVector(name).x; }
    Vector4 NamedVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { mValues.Set(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, const Color& value) { mValues.Set(name, ToVector(value)); }
    void SetVector(std::string_view name, const Vector4& value) { mValues.Set(name, value); }

    const ShaderValues& Values() const { return mValues; }

private:
    Ref<Shader> mShader;
    std::optional<int> mQueue;
    Color mMainColor;
    Ref<Texture> mMainTexture;
    Vector2 mTiling{1};
    Vector2 mOffset;
    ShaderValues mValues;
};

}  // namespace fw
