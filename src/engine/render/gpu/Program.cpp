/*
 * Compiles shaders into GL programs and fills in their uniforms. Program::For builds a variant
 * when it is first asked for and keeps it until the context changes. Use makes a program current
 * and sets the values of the view; SetMaterial and SetJoints write to the current program, so they
 * must come after it. Uniforms whose names start with an underscore are found after linking and
 * get their values by key.
 */
#include "engine/render/gpu/Program.h"

#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gpu/GpuMesh.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// Shader time starts again after this many seconds, before a float grows too coarse for smooth motion.
/// Waves whose speed is a multiple of 0.01 radians a second do not jump.
constexpr double kTimePeriod = 400.0 * kTau;
constexpr std::size_t kMaxJoints = SkinnedMeshRenderer::kMaxJoints;

// Both stages are compiled from the same source, which tells them apart by VERTEX and FRAGMENT.
// VARYING lets one declaration serve as the output of the first and the input of the second.
void AttachStage(GLuint program, GLenum stage, const Shader& shader, const std::string& switches) {
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n#define MAX_JOINTS {}\n{}{}{}", kMaxJoints,
                    stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                              : "#define FRAGMENT\n#define VARYING in\n",
                    switches, shader.Source);
    const char* text = source.c_str();
    const GLuint name = glCreateShader(stage);
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);

    GLint compiled = 0;
    glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
    // Goes on after an error: the link then fails too, and Build reports that and returns nothing.
    if (!compiled) {
        std::array<char, 2048> report{};
        glGetShaderInfoLog(name, report.size(), nullptr, report.data());
        Log::Error("The shader \"{}\" does not compile: {}", shader.Name, report.data());
    }
    glAttachShader(program, name);
    // Only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(name);
}

std::optional<Program> Build(const Shader& shader, bool skinned, bool textured) {
    const std::string switches =
        std::string(skinned ? "#define SKINNED\n" : "") + (textured ? "#define TEXTURED\n" : "");
    const GLuint name = glCreateProgram();
    AttachStage(name, GL_VERTEX_SHADER, shader, switches);
    AttachStage(name, GL_FRAGMENT_SHADER, shader, switches);
    glLinkProgram(name);

    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return Program(name);
    std::array<char, 2048> report{};
    glGetProgramInfoLog(name, report.size(), nullptr, report.data());
    Log::Error("The shader \"{}\" does not link: {}", shader.Name, report.data());
    glDeleteProgram(name);
    return std::nullopt;
}

// The material's own value wins, then the global one if the view uses globals, then the shader's
// default. A key found nowhere gives zero.
Vector4 ValueOf(ShaderValues::Key key, const Material& material, bool useGlobals) {
    const Vector4* value = material.Values().Find(key);
    if (!value && useGlobals) value = ShaderGlobals::All().Find(key);
    if (!value) value = material.GetShader()->Defaults.Find(key);
    return value ? *value : Vector4(0);
}

}  // namespace

const Program* Program::For(const Shader& shader, bool skinned, bool textured) {
    static std::map<std::tuple<const Shader*, bool, bool>, std::optional<Program>> programs;
    static int generation = 0;
    // The names went with the old context, so there is nothing to delete in GL. Pointers handed
    // out earlier end here; until then they hold, as a map does not move its entries when it
    // grows.
    if (std::exchange(generation, Device::Generation()) != Device::Generation()) programs.clear();

    // A failed build stays as an empty entry, so a broken shader is compiled and logged once and
    // not at every draw.
    const auto [entry, isNew] = programs.try_emplace({&shader, skinned, textured});
    if (isNew) entry->second = Build(shader, skinned, textured);
    return entry->second ? &*entry->second : nullptr;
}

// A uniform that the shader does not use gets location -1, which GL ignores when it is set.
Program::Program(GLuint name)
    : mName(name),
      mProjection(glGetUniformLocation(name, "uProjection")),
      mToView(glGetUniformLocation(name, "uToView")),
      mEye(glGetUniformLocation(name, "uEye")),
      mBendAndTime(glGetUniformLocation(name, "uBendAndTime")),
      mColor(glGetUniformLocation(name, "uColor")),
      mTextureRect(glGetUniformLocation(name, "uTextureRect")),
      mJoints(glGetUniformLocation(name, "uJoints")) {
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> uniform{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, uniform.size(), nullptr, &size, &type, uniform.data());
        if (uniform[0] != '_') continue;
        mNamed.push_back(
            {ShaderValues::KeyOf(uniform.data()), glGetUniformLocation(name, uniform.data()), type});
    }
}

void Program::Use(const ViewValues& view) const {
    glUseProgram(mName);
    // The conjugate of a unit quaternion is its inverse, so this turns world directions into view
    // directions.
    const glm::mat3 toView = glm::mat3_cast(glm::conjugate(view.EyeRotation));
    glUniformMatrix4fv(mProjection, 1, GL_FALSE, glm::value_ptr(view.Projection));
    glUniformMatrix3fv(mToView, 1, GL_FALSE, glm::value_ptr(toView));
    glUniform4f(mEye, view.EyePosition.x, view.EyePosition.y, view.EyePosition.z,
                view.IsOrthographic ? 1 : 0);
    // The remainder is taken in double and only then narrowed. The period is about 2513.3 seconds,
    // so 2600 seconds is sent as about 86.7.
    glUniform3f(mBendAndTime, view.Bend.x, view.Bend.y,
                static_cast<float>(std::fmod(Time::Now(), kTimePeriod)));
}

void Program::SetMaterial(const Material& material, bool useGlobals) const {
    const Color& color = material.MainColor();
    glUniform4f(mColor, color.r, color.g, color.b, color.a);
    glUniform4fv(mTextureRect, 1,
                 glm::value_ptr(Vector4(material.TextureTiling(), material.TextureOffset())));

    for (const NamedUniform& uniform : mNamed) {
        const Vector4 value = ValueOf(uniform.Key, material, useGlobals);
        // Values are always four wide, and a narrower uniform takes the leading components. Other
        // types, such as samplers, are left alone.
        switch (uniform.Type) {
            case GL_FLOAT: glUniform1f(uniform.Location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, &value.x); break;
            default: break;
        }
    }
}

void Program::SetJoints(std::span<const Matrix4> joints) const {
    std::array<MatrixRows, kMaxJoints> rows;
    // Joints beyond kMaxJoints are dropped, as neither this array nor the one in the shader has
    // room for them. Each takes three vectors, so 20 joints send 60.
    const std::size_t count = std::min(joints.size(), kMaxJoints);
    std::ranges::transform(joints.first(count), rows.begin(), RowsOf);
    glUniform4fv(mJoints, static_cast<GLsizei>(count * 3), glm::value_ptr(rows[0]));
}

// A sampler uniform starts out at unit 0, so using that unit means none has to be set.
void BindMainTexture(const Texture* texture) {
    glActiveTexture(GL_TEXTURE0);
    GpuTexture::Bind(texture);
}

}  // namespace fw
