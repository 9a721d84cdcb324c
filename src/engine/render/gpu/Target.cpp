/*
 * Draws into a framebuffer and hands the picture on as a texture, as an image in memory or to the
 * window. With multisampling, drawing goes to a second framebuffer, and the texture lags behind
 * until Resolve copies the samples into it. Without it there is one framebuffer and Resolve does
 * nothing. So Resolve has to come between drawing and any use of ColorTexture or Read.
 */
#include "engine/render/gpu/Target.h"

#include "engine/platform/Log.h"

namespace fw {
namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr int kSamples = 4;

}  // namespace

Target::Target(int width, int height, GLenum format, bool multisampled) : mWidth(width), mHeight(height) {
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0,
                 format == GL_RGB8 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
    if (multisampled) {
        mSamples.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, mSamples->Framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, mSamples->Color, format);
    }
    // Depth joins whichever framebuffer was bound last, the multisampled one if there is one, as
    // its sample count must match that of the colour beside it.
    Attach(GL_DEPTH_ATTACHMENT, mDepth, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The graphics driver cannot draw a picture of {} x {} pixels", width, height);
    }

    Clear(kClear);
    // With the depth mask off, glClear would leave the depth undefined.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    Resolve();
}

void Target::Attach(GLenum attachment, GLuint renderbuffer, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Zero samples give a plain renderbuffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, mSamples ? kSamples : 0, format, mWidth, mHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, DrawnFramebuffer());
    glDisable(GL_SCISSOR_TEST);
}

void Target::Clear(const Color& color) const {
    Bind();
    ClearBoundColor(color);
}

// Leaves `to` bound for drawing, so Bind must come again before more is drawn into this target.
void Target::Copy(GLuint from, GLuint to) const {
    // The scissor would clip the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, mWidth, mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Resolve() const {
    if (mSamples) Copy(mSamples->Framebuffer, mFramebuffer);
}

Image Target::Read() const {
    Image image(mWidth, mHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    return image;
}

void Target::CopyToWindow() {
    // Samples go straight to a window of the very same format; any other costs one more copy.
    if (mWindowTakesSamples) {
        // Takes out an earlier error, which would otherwise be blamed on the blit.
        glGetError();
        Copy(DrawnFramebuffer(), 0);
        // A refusal is remembered, so later calls go straight to the two copies below.
        mWindowTakesSamples = glGetError() == GL_NO_ERROR;
        if (mWindowTakesSamples) return;
    }
    Resolve();
    Copy(mFramebuffer, 0);
}

void ClearBoundColor(const Color& color) {
    // Red at half alpha, (1, 0, 0, 0.5), is stored as (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace fw
