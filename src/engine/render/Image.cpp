/*
 * Holds and edits pixels as one block of bytes, four to a pixel, with the bottom row first.
 * OffsetOf turns a position into a byte index without checking it, so each method clips or clamps
 * first. An image of no size has no bytes, and every method leaves it as it is.
 */
#include "engine/render/Image.h"

#include <cstring>

#include "engine/math/Math.h"

namespace fw {
namespace {

std::array<std::uint8_t, 4> ToBytes(const Color& color) {
    // Clamped first, since a float outside the byte's range has no defined conversion. Adding 0.5
    // rounds to nearest: 0.5 becomes 127.5, then 128.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Image::Image(int width, int height, const Color& fill) {
    if (width <= 0 || height <= 0) return;
    mWidth = width;
    mHeight = height;
    // The offset of the row just past the top is the size of the whole image. The new bytes are
    // zero, so a clear fill is already done.
    mBytes.resize(OffsetOf(0, height));
    if (fill == kClear) return;
    const auto pixel = ToBytes(fill);
    for (std::size_t i = 0; i < mBytes.size(); i += 4) std::memcpy(&mBytes[i], pixel.data(), 4);
}

Color Image::Pixel(int x, int y) const {
    if (IsEmpty()) return kClear;
    const std::uint8_t* p = &mBytes[OffsetOf(std::clamp(x, 0, mWidth - 1), std::clamp(y, 0, mHeight - 1))];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    std::memcpy(&mBytes[OffsetOf(x, y)], ToBytes(color).data(), 4);
}

Image Image::Cropped(int x, int y, int width, int height) const {
    Image part(width, height);
    // Shifting by the negated corner brings (x, y) to (0, 0). Cropping from x = -2 pastes at 2, so
    // columns 0 and 1 stay clear.
    part.Paste(*this, -x, -y);
    return part;
}

void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.mWidth, mWidth);
    // Also catches an empty image on either side, before any byte is indexed.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.mHeight, mHeight); ++row) {
        std::memmove(&mBytes[OffsetOf(left, row)], &source.mBytes[source.OffsetOf(left - x, row - y)],
                     static_cast<std::size_t>(right - left) * 4);
    }
}

void Image::MakeOpaque() {
    for (std::size_t i = 3; i < mBytes.size(); i += 4) mBytes[i] = 255;
}

void Image::DivideByAlpha() {
    for (std::size_t i = 0; i < mBytes.size(); i += 4) {
        const int alpha = mBytes[i + 3];
        // Alpha 0 would divide by zero, and 255 would change nothing.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. The cap handles a colour brighter than its alpha.
            mBytes[c] = static_cast<std::uint8_t>(std::min(255, (mBytes[c] * 255 + alpha / 2) / alpha));
        }
    }
}

void Image::BleedEdges() {
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            std::uint8_t* pixel = &mBytes[OffsetOf(x, y)];
            if (pixel[3] != 0) continue;
            // Starts at the pixel itself, so one with only clear neighbours keeps its colour. The
            // strict comparison keeps the first of equal neighbours.
            const std::uint8_t* best = pixel;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, mHeight - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, mWidth - 1); ++column) {
                    const std::uint8_t* neighbour = &mBytes[OffsetOf(column, row)];
                    if (neighbour[3] > best[3]) best = neighbour;
                }
            }
            // Copies colour but not alpha. A filled pixel thus stays clear and never serves as a
            // source for the next, which limits the bleed to one pixel and lets it work in place.
            std::memmove(pixel, best, 3);
        }
    }
}

}  // namespace fw
