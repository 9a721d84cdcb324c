/*
 * Keeps a material's shader from being null at construction and replacement, and looks up a named
 * value first among the material's own values, then among its shader's defaults.
 */
#include "engine/render/Material.h"

namespace fw {

Material::Material(std::string_view shaderName, const Color& mainColor)
    : mShader(Shader::Find(shaderName)), mMainColor(mainColor) {}

Material::Material(Ref<Shader> shader) : mShader(shader ? std::move(shader) : Shader::Find("Unlit")) {}

void Material::SetShader(Ref<Shader> shader) {
    if (shader) mShader = std::move(shader);
}

Vector4 Material::NamedVector(std::string_view name) const {
    // One key serves both lookups, as keys are shared by all ShaderValues.
    const ShaderValues::Key key = ShaderValues::KeyOf(name);
    const Vector4* value = mValues.Find(key);
    if (!value) value = mShader->Defaults.Find(key);
    return value ? *value : Vector4(0);
}

}  // namespace fw
