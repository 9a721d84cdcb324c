#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/Graphics.h"

/// The window and its GL context. Private to the drawing code.
namespace fw::Device {

/// Throws StartError.
void Open(const Graphics::Options& options);
void Close();
/// Starts headless unless it is open already.
void Require();
bool HasWindow();
void SwapBuffers();

/// Changes when the context is closed, which takes all its objects with it.
int Generation();

}  // namespace fw::Device

namespace fw {

/// Owns a GL object. Assets may outlive the context, so it knows when there is nothing left to delete.
class GlObject {
public:
    using Generator = void (*)(GLsizei, GLuint*);
    using Deleter = void (*)(GLsizei, const GLuint*);

    GlObject(Generator generate, Deleter remove) : mRemove(remove) {
        Device::Require();
        generate(1, &mName);
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() {
        if (IsAlive()) mRemove(1, &mName);
    }

    bool IsAlive() const { return mGeneration == Device::Generation(); }
    operator GLuint() const { return mName; }

private:
    Deleter mRemove;
    GLuint mName = 0;
    int mGeneration = Device::Generation();
};

}  // namespace fw
