#include "engine/ui/drawing/Pages.h"

#include <map>

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/drawing/Font.h"

namespace fw::Pages {
namespace {

/// Small pictures are made finer than the screen, so that they stay crisp wherever they fall between pixels.
constexpr float kOversampling = 1.5f;
constexpr float kLargestOversampled = 400;
constexpr float kLargestPicture = 4094;
constexpr float kLargestEm = 320;
/// Densities come in steps, so that a size that changes smoothly makes only a few pictures.
constexpr float kStepsPerDoubling = 4;
/// Past this many pages' worth of pixels all is forgotten when the scene ends, and past the second at once.
constexpr int kPagesKeptAcrossScenes = 8;
constexpr int kMostPages = 48;

/// A row of a page, filled from the left.
struct Shelf {
    Ref<Texture> Page;
    int Bottom = 0;
    int Height = 0;
    int Used = 0;
};

struct Store {
    int ScreenStep = 0;
    std::int64_t Pixels = 0;
    std::vector<Shelf> Shelves;
    std::map<std::pair<ObjectId, int>, TexturePart> Sprites;
    std::map<std::tuple<char32_t, int, int>, Glyph> Glyphs;
};

int StepOf(float density) {
    return static_cast<int>(std::round(std::log2(std::max(density, 0.01f)) * kStepsPerDoubling));
}

float DensityOf(int step) {
    return std::exp2(static_cast<float>(step) / kStepsPerDoubling);
}

int PageSize() {
    return Screen::Height() > 900 ? 2048 : 1024;
}

bool Exceeds(const Store& store, int pages) {
    return store.Pixels > std::int64_t{pages} * PageSize() * PageSize();
}

/// What is being drawn holds on to its pages, so the store may start afresh at any time.
Store& TheStore() {
    static Store& store = *new Store();
    [[maybe_unused]] static const ListenerId trimming = Scenes::OnCleared().Add(nullptr, [] {
        if (Exceeds(store, kPagesKeptAcrossScenes)) store = {};
    });
    static int screenHeight = 0;
    if (std::exchange(screenHeight, Screen::Height()) != Screen::Height()) {
        const int step = StepOf(static_cast<float>(screenHeight));
        if (step != store.ScreenStep) store = {step};
    }
    if (Exceeds(store, kMostPages)) store = {store.ScreenStep};
    return store;
}

Ref<Texture> NewPage(Store& store, int width, int height) {
    store.Pixels += std::int64_t{width} * height;
    return MakeRef<Texture>(Image(width, height));
}

Shelf& ShelfFor(Store& store, int width, int height) {
    for (Shelf& shelf : store.Shelves) {
        const bool suits = height <= shelf.Height && height * 2 > shelf.Height;
        if (suits && shelf.Used + width <= shelf.Page->Width()) return shelf;
    }
    Shelf shelf{.Height = (height + 7) / 8 * 8};
    if (!store.Shelves.empty()) {
        shelf.Page = store.Shelves.back().Page;
        shelf.Bottom = store.Shelves.back().Bottom + store.Shelves.back().Height;
    }
    if (!shelf.Page || shelf.Bottom + shelf.Height > shelf.Page->Height() || width > shelf.Page->Width()) {
        shelf.Page = NewPage(store, PageSize(), PageSize());
        shelf.Bottom = 0;
    }
    return store.Shelves.emplace_back(std::move(shelf));
}

/// The picture's edge is repeated once all round, so that filtering never reads a neighbour.
TexturePart Pack(const Image& image) {
    if (image.IsEmpty()) return {};
    Store& store = TheStore();
    const int width = image.Width() + 2;
    const int height = image.Height() + 2;
    Shelf alone;
    // Large pictures stay apart, or they would scatter the small ones over many pages and so many draws.
    const bool isLarge =
        std::max(width, height * 2) > PageSize() || width * height > PageSize() * PageSize() / 24;
    if (isLarge) alone.Page = NewPage(store, width, height);
    Shelf& shelf = isLarge ? alone : ShelfFor(store, width, height);

    const int left = std::exchange(shelf.Used, shelf.Used + width) + 1;
    const int bottom = shelf.Bottom + 1;
    Image& page = shelf.Page->Edit();
    page.Paste(image, left, bottom);
    for (int x = -1; x <= image.Width(); ++x) {
        for (const int y : {-1, image.Height()}) page.SetPixel(left + x, bottom + y, image.Pixel(x, y));
    }
    for (int y = 0; y < image.Height(); ++y) {
        for (const int x : {-1, image.Width()}) page.SetPixel(left + x, bottom + y, image.Pixel(x, y));
    }

    const Vector2 pageSize(page.Width(), page.Height());
    const Vector2 corner = Vector2(left, bottom) / pageSize;
    const Vector2 size = Vector2(image.Width(), image.Height()) / pageSize;
    return {shelf.Page, {corner.x, corner.y, size.x, size.y}};
}

}  // namespace

TexturePart SpritePicture(const AtlasSprite& sprite, float density) {
    const float longest = std::max(sprite.Size.x, sprite.Size.y);
    const float wanted = std::max(density, std::min(density * kOversampling, kLargestOversampled / longest));
    const int step = StepOf(wanted);
    const auto& known = TheStore().Sprites;
    const auto finer = known.lower_bound({sprite.Id(), step});
    if (finer != known.end() && finer->first <= std::pair(sprite.Id(), step + 1)) return finer->second;

    const glm::ivec2 pixels(glm::ceil(sprite.Size * std::min(DensityOf(step), kLargestPicture / longest)));
    Image image;
    Guarded([&] { image = sprite.Paint(pixels.x, pixels.y); });
    image.BleedEdges();
    const TexturePart packed = Pack(image);
    return TheStore().Sprites[{sprite.Id(), step}] = packed;
}

const Glyph& GlyphPicture(char32_t character, float emPixels, float outline) {
    const int step = StepOf(Clamp(emPixels * kOversampling, 4, kLargestEm));
    const std::tuple key(character, step, static_cast<int>(std::round(outline * 200)));
    if (const auto known = TheStore().Glyphs.find(key); known != TheStore().Glyphs.end())
        return known->second;

    const Font::Shape shape = Font::Rasterise(character, DensityOf(step), outline);
    const Glyph glyph{Pack(shape.Pixels), shape.Area};
    return TheStore().Glyphs[key] = glyph;
}

}  // namespace fw::Pages
