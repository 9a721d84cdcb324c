#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/gpu/Device.h"

namespace fw {

/// Where a picture is seen from. Positions are measured from the eye, along the world's axes.
struct ViewValues {
    Matrix4 Projection;
    Quaternion EyeRotation;
    Vector3 EyePosition;
    Vector2 Bend;
    bool IsOrthographic = true;
    bool UsesGlobals = false;
};

/// A shader, compiled for one kind of mesh and material.
class Program {
public:
    /// Null when it does not compile, which is logged once.
    static const Program* For(const Shader& shader, bool skinned, bool textured);

    explicit Program(GLuint name);

    void Use(const ViewValues& view) const;
    void SetMaterial(const Material& material, bool useGlobals) const;
    void SetJoints(std::span<const Matrix4> joints) const;

private:
    struct NamedUniform {
        ShaderValues::Key Key;
        GLint Location;
        GLenum Type;
    };

    GLuint mName;
    GLint mProjection, mToView, mEye, mBendAndTime, mColor, mTextureRect, mJoints;
    std::vector<NamedUniform> mNamed;
};

/// Null stands for plain white.
void BindMainTexture(const Texture* texture);

}  // namespace fw
