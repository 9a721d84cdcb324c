#pragma once

#include "engine/render/Batches.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Target.h"

namespace fw {

/// Draws from one point of view into one part of a target. One at a time.
class Pass {
public:
    /// `viewport` is in whole pixels.
    Pass(const Target& target, const Rect& viewport, const ViewValues& view);

    void ClearColor(const Color& color);
    /// The depth counts as empty from now on. It is wiped only once something writes to it, so a pass of
    /// flat pictures never touches it.
    void ForgetDepth() { mDepthIsStale = true; }
    /// Wipes forgotten depth, for a later pass that goes on with it.
    void SettleDepth();

    /// `texture`, when given, takes the place of the materials' main texture.
    void Draw(const BatchList& list, const Texture* texture = nullptr);
    const Graphics::FrameCounts& Counts() const { return mCounts; }

private:
    bool Prepare(const DrawItem& item, const Texture* texture);
    void Apply(const DrawState& state);
    void ClipTo(const Rect& pixels);
    Rect PixelsOf(const Rect& clip, const Matrix4& placement) const;
    void Issue(const Batch& batch);

    Rect mViewport;
    ViewValues mView;
    GlObject mPlacements{glGenBuffers, glDeleteBuffers};
    bool mDepthIsStale = false;
    const Program* mProgram = nullptr;
    const Material* mMaterial = nullptr;
    std::optional<DrawState> mState;
    Graphics::FrameCounts mCounts;
};

}  // namespace fw
