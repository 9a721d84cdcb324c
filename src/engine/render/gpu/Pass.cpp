#include "engine/render/gpu/Pass.h"

#include "engine/render/gpu/GpuMesh.h"

namespace fw {
namespace {

/// The share of the depth range that what is drawn on top is squeezed into. In perspective that share lies
/// just behind the near plane; an orthographic view spreads its depth evenly and needs a smaller one.
constexpr float kTopDepthInPerspective = 0.25f;
constexpr float kTopDepthFlat = 0.004f;

/// A software rasteriser starts on what it was given only at a flush, and until then the draw calls only
/// prepare its work. Handing the frame over in parts of about this many triangles lets it draw one part
/// while the next is being prepared. Smaller parts cost more in hand-overs than they gain.
constexpr int kTrianglesPerFlush = 12000;
int gTrianglesSinceFlush = 0;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// The target's alpha always ends up as its coverage, so that a picture can be laid over another.
void ApplyBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
        case BlendMode::Off: break;
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

}  // namespace

Pass::Pass(const Target& target, const Rect& viewport, const ViewValues& view)
    : mViewport(viewport), mView(view) {
    target.Bind();
    const glm::ivec4 box(viewport.x, viewport.y, viewport.width, viewport.height);
    glViewport(box.x, box.y, box.z, box.w);
    glEnable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -4);
}

void Pass::ClearColor(const Color& color) {
    ClipTo(mViewport);
    ClearBoundColor(color);
}

void Pass::SettleDepth() {
    if (!std::exchange(mDepthIsStale, false)) return;
    ClipTo(mViewport);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    mState.reset();
}

void Pass::Draw(const BatchList& list, const Texture* texture) {
    if (list.Batches.empty()) return;
    std::vector<MatrixRows> rows(list.Placements.size());
    std::ranges::transform(list.Placements, rows.begin(), RowsOf);
    glBindBuffer(GL_ARRAY_BUFFER, mPlacements);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rows.size() * sizeof(MatrixRows)), rows.data(),
                 GL_STREAM_DRAW);

    for (const Batch& batch : list.Batches) {
        const DrawItem& item = *batch.Item;
        if (!Prepare(item, texture)) continue;
        const DrawState& state = item.Look->GetShader()->State;
        if (state.DepthWrite || state.DepthFirst) SettleDepth();
        Apply(state);
        ClipTo(item.Clip ? PixelsOf(*item.Clip, list.Placements[batch.First]) : mViewport);
        glFrontFace(batch.IsMirrored ? GL_CCW : GL_CW);
        GpuMesh::Bind(*item.Geometry, mPlacements, batch.First);

        if (state.DepthFirst) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_TRUE);
            Issue(batch);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(state.DepthWrite);
        }
        Issue(batch);
    }
}

bool Pass::Prepare(const DrawItem& item, const Texture* texture) {
    if (!texture) texture = item.Look->MainTexture().get();
    const bool skinned = !item.Joints.empty() && !item.Geometry->Data().Skin.empty();
    const Program* program = Program::For(*item.Look->GetShader(), skinned, texture != nullptr);
    if (!program) return false;

    if (std::exchange(mProgram, program) != program) {
        program->Use(mView);
        mMaterial = nullptr;
    }
    if (std::exchange(mMaterial, item.Look) != item.Look) {
        program->SetMaterial(*item.Look, mView.UsesGlobals);
        BindMainTexture(texture);
    }
    if (skinned) program->SetJoints(item.Joints);
    return true;
}

void Pass::Apply(const DrawState& state) {
    if (std::exchange(mState, state) == state) return;
    ApplyBlend(state.Blend);
    Switch(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.DepthTest && !mDepthIsStale);
    glDepthMask(state.DepthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.Decal);
    glDepthRangef(0, !state.OnTop ? 1 : mView.IsOrthographic ? kTopDepthFlat : kTopDepthInPerspective);
}

void Pass::ClipTo(const Rect& pixels) {
    const glm::ivec2 low = glm::round(glm::clamp(pixels.Min(), mViewport.Min(), mViewport.Max()));
    const glm::ivec2 high = glm::round(glm::clamp(pixels.Max(), mViewport.Min(), mViewport.Max()));
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

Rect Pass::PixelsOf(const Rect& clip, const Matrix4& placement) const {
    const Matrix4 toClip = mView.Projection * glm::mat4_cast(glm::conjugate(mView.EyeRotation)) * placement;
    Bounds box;
    for (const float x : {clip.x, clip.x + clip.width}) {
        for (const float y : {clip.y, clip.y + clip.height}) {
            const Vector4 corner = toClip * Vector4(x, y, 0, 1);
            if (corner.w <= 0) return mViewport;
            box.Include(Vector3(corner) / corner.w * 0.5f + 0.5f);
        }
    }
    return {mViewport.x + box.Min.x * mViewport.width, mViewport.y + box.Min.y * mViewport.height,
            box.Size().x * mViewport.width, box.Size().y * mViewport.height};
}

void Pass::Issue(const Batch& batch) {
    const DrawItem& item = *batch.Item;
    glDrawElementsInstanced(GL_TRIANGLES, item.IndexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(item.FirstIndex * sizeof(std::uint32_t)),
                            batch.Count);
    const int triangles = item.IndexCount / 3 * batch.Count;
    ++mCounts.Draws;
    mCounts.Triangles += triangles;
    gTrianglesSinceFlush += triangles;
    if (gTrianglesSinceFlush >= kTrianglesPerFlush) {
        glFlush();
        gTrianglesSinceFlush = 0;
    }
}

}  // namespace fw
