/*
 * Draws the running cameras into one shared frame, then shows that frame, reads it back or uses it
 * for timing. Frame makes the target on first use and replaces it when the screen's size changes,
 * so a picture drawn before a resize is lost until the next DrawFrame. DrawFrame also restarts
 * gCounts, which LastFrameCounts returns.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Painting.h"

namespace fw::Graphics {
namespace {

FrameCounts gCounts;

Target& Frame() {
    static auto& frame = *new std::optional<Target>();
    if (!frame || !frame->ColorTexture().IsAlive() || frame->Width() != Screen::Width() ||
        frame->Height() != Screen::Height()) {
        frame.emplace(Screen::Width(), Screen::Height(), GL_RGB8, true);
    }
    return *frame;
}

// Such a camera replaces every pixel. An ImageMaterial rules it out, since its picture is laid
// over the frame and may let what is below show through.
bool FillsScreen(const Camera& camera) {
    return camera.Clear == ClearMode::ColorAndDepth && camera.Viewport == Rect{0, 0, 1, 1} &&
           !camera.ImageMaterial;
}

struct Yardstick {
    static constexpr int kTextureSize = 256;

    Yardstick() {
        Image& image = Picture.Edit();
        for (int y = 0; y < kTextureSize; ++y) {
            // Starting at 0 or 1 by turns and stepping by 2 makes a checkerboard of single pixels.
            for (int x = y % 2; x < kTextureSize; x += 2) image.SetPixel(x, y, Color::Hex(0xF7C6D9));
        }
    }

    // Legs of 2 let one triangle hold the whole unit square, whose corner (1, 1) lies just on the
    // long edge. The texture coordinates follow the positions, so the square shows the picture
    // once.
    Mesh Triangle{{.Positions = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}},
                   .Normals = {-kForward, kUp, kRight},
                   .Uvs = {{0, 0}, {0, 2}, {2, 0}},
                   .Indices = {0, 1, 2}}};
    Texture Picture{Image(kTextureSize, kTextureSize, kWhite)};
    Material Look{"Lit"};
};

}  // namespace

void Open(const Options& options) {
    if (!options.Headless) Device::Open(options);
}

void Close() {
    Device::Close();
    gCounts = {};
}

void UpdateVisibility() {
    MeshRenderer::SendVisibilityNotices();
}

void DrawFrame() {
    const Target& frame = Frame();
    const std::vector<Camera*> cameras = Camera::All();
    gCounts = {};

    // What is drawn before the last camera that fills the screen would never be seen.
    auto first = cameras.begin();
    // Keeps the last match: if the second and fourth of five cameras fill the screen, drawing
    // starts at the fourth.
    for (auto camera = first; camera != cameras.end(); ++camera) {
        if (FillsScreen(**camera)) first = camera;
    }
    // Without a filling camera, first is still the beginning and nothing else is sure to wipe the
    // old picture. The emptiness test must precede the dereference.
    if (first == cameras.end() || !FillsScreen(**first)) {
        Pass start(frame, {0, 0, Screen::Size().x, Screen::Size().y}, {});
        start.ClearColor(kBlack);
        start.ForgetDepth();
        start.SettleDepth();
    }

    const auto keepsDepth = [](const Camera* camera) { return camera->Clear == ClearMode::Nothing; };
    for (auto camera = first; camera != cameras.end(); ++camera) {
        // Tells the painter whether a later camera clears nothing and so still needs the depth
        // left in the frame.
        PaintCamera(**camera, frame, std::any_of(camera + 1, cameras.end(), keepsDepth), gCounts);
    }
}

void Present() {
    if (!Device::HasWindow()) return;
    Frame().CopyToWindow();
    Device::SwapBuffers();
}

void Finish() {
    Device::Require();
    glFinish();
}

Image ReadFrame() {
    // The samples must be merged into plain pixels before they can be read.
    Frame().Resolve();
    Image image = Frame().Read();
    image.MakeOpaque();
    return image;
}

FrameCounts LastFrameCounts() {
    return gCounts;
}

void DrawYardstick() {
    // Built on the first call and then kept, so later calls measure drawing without the setup.
    static const Yardstick& yardstick = *new Yardstick();
    Frame().Clear(kBlack);
    PaintFlat(Frame(), {0, 0, Screen::Size().x, Screen::Size().y}, yardstick.Triangle, &yardstick.Picture,
              yardstick.Look);
}

}  // namespace fw::Graphics
