#pragma once

#include <optional>

#include "engine/render/gpu/Device.h"

namespace fw {

/// Colour and depth to draw into. The colours it holds are multiplied by their alpha.
class Target {
public:
    /// `format` is GL_RGB8 or GL_RGBA8.
    Target(int width, int height, GLenum format, bool multisampled);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    /// Makes it the one drawn into, with nothing clipped.
    void Bind() const;
    void Clear(const Color& color) const;
    /// Brings ColorTexture up to date with what was drawn.
    void Resolve() const;
    const GlObject& ColorTexture() const { return mTexture; }
    /// What ColorTexture holds.
    Image Read() const;
    void CopyToWindow();

private:
    struct Samples {
        Samples()
            : Framebuffer(glGenFramebuffers, glDeleteFramebuffers),
              Color(glGenRenderbuffers, glDeleteRenderbuffers) {}

        GlObject Framebuffer;
        GlObject Color;
    };

    GLuint DrawnFramebuffer() const { return mSamples ? mSamples->Framebuffer : mFramebuffer; }
    void Attach(GLenum attachment, GLuint renderbuffer, GLenum format) const;
    void Copy(GLuint from, GLuint to) const;

    int mWidth;
    int mHeight;
    GlObject mTexture{glGenTextures, glDeleteTextures};
    GlObject mFramebuffer{glGenFramebuffers, glDeleteFramebuffers};
    GlObject mDepth{glGenRenderbuffers, glDeleteRenderbuffers};
    std::optional<Samples> mSamples;
    bool mWindowTakesSamples = true;
};

/// Clears the colour of the bound target, within the scissor if that is on.
void ClearBoundColor(const Color& color);

}  // namespace fw
