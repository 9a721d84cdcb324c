#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace fw {

/// Pixels in memory: RGBA, 8 bits each, straight alpha. (0, 0) is the bottom-left pixel.
class Image {
public:
    Image() = default;
    Image(int width, int height, const Color& fill = kClear);

    /// Nothing when the file is missing or is no picture.
    static std::optional<Image> LoadPng(const std::filesystem::path& file);
    static std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
    /// Keeps the drawing's proportions and fits it within the size; a 0 leaves that side free, and two
    /// give the drawing's own size.
    static std::optional<Image> LoadSvg(const std::filesystem::path& file, int width = 0, int height = 0);
    static std::optional<Image> FromSvg(std::string_view text, int width = 0, int height = 0);

    /// Empty for an empty image, or when it could not be encoded.
    std::vector<std::uint8_t> EncodePng() const;
    /// Makes the folder if need be. False when the file could not be written whole.
    bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool IsEmpty() const { return mBytes.empty(); }

    /// Outside the image: the nearest edge pixel.
    Color Pixel(int x, int y) const;
    /// Ignored outside the image.
    void SetPixel(int x, int y, const Color& color);
    /// Four bytes a pixel, row after row from the bottom.
    std::span<std::uint8_t> Bytes() { return mBytes; }
    std::span<const std::uint8_t> Bytes() const { return mBytes; }

    /// What lies outside this image comes out clear.
    Image Cropped(int x, int y, int width, int height) const;
    /// Replaces the pixels under `source`, whose bottom-left corner goes to (x, y).
    void Paste(const Image& source, int x, int y);
    void MakeOpaque();
    /// Turns pixels whose colour was multiplied by their alpha, as drawing leaves them, into straight ones.
    void DivideByAlpha();
    /// Gives wholly clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedEdges();

private:
    std::size_t OffsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * mWidth + x) * 4; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint8_t> mBytes;
};

}  // namespace fw
