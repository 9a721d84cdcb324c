/*
 * Reads PNG and SVG pictures into images and writes images as PNG, through SDL streams. Each
 * loader opens a stream on a file or on memory and hands it to Decode, which closes it, converts
 * the pixels to RGBA and turns the rows over. Any failure on the way yields an empty result
 * instead of an exception from SDL. Saving goes the other way, encoding into memory before a file
 * is touched.
 */
#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "engine/render/Image.h"

namespace fw {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Surfaces run from the top down, images from the bottom up.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int row) {
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.pitch} * (surface.h - 1 - row);
}

// Takes over the stream and accepts null, so callers can pass on a failed open unchecked.
std::optional<Image> Decode(SDL_RWops* stream, const std::function<SDL_Surface*(SDL_RWops*)>& decoder) {
    if (!stream) return std::nullopt;
    const Surface decoded(decoder(stream), SDL_FreeSurface);
    // Closed before the result is examined, so a failed decode does not leak it.
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;
    // RGBA32 means the bytes lie in the order R, G, B, A on any processor, as Image stores them.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Image image(rgba->w, rgba->h);
    const std::size_t rowSize = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.Bytes()[y * rowSize], RowFromBottom(*rgba, y), rowSize);
    return image;
}

std::optional<Image> Rasterise(SDL_RWops* stream, int width, int height) {
    return Decode(stream, [=](SDL_RWops* source) {
        // The loader leaks when it is given something else.
        return IMG_isSVG(source) ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    });
}

// A stream's write callback, which finds its vector in data1. It must return the number of
// objects, not bytes: 3 objects of size 4 append 12 bytes and return 3.
std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}  // namespace

std::optional<Image> Image::LoadPng(const std::filesystem::path& file) {
    return Decode(SDL_RWFromFile(file.c_str(), "rb"), IMG_LoadPNG_RW);
}

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> bytes) {
    // The stream reads the caller's bytes in place, which is enough because Decode finishes with
    // it before returning. For an empty span SDL gives no stream, and so the result is nothing.
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), IMG_LoadPNG_RW);
}

std::optional<Image> Image::LoadSvg(const std::filesystem::path& file, int width, int height) {
    return Rasterise(SDL_RWFromFile(file.c_str(), "rb"), width, height);
}

std::optional<Image> Image::FromSvg(std::string_view text, int width, int height) {
    return Rasterise(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), width, height);
}

std::vector<std::uint8_t> Image::EncodePng() const {
    if (IsEmpty()) return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, mWidth, mHeight, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return {};
    for (int y = 0; y < mHeight; ++y) {
        // OffsetOf(0, 1) is the length of one row in bytes.
        std::memcpy(RowFromBottom(*surface, y), &mBytes[OffsetOf(0, y)], OffsetOf(0, 1));
    }

    std::vector<std::uint8_t> encoded;
    SDL_RWops stream{};
    // The encoder only needs to write, so the other callbacks stay null. The 0 passed to
    // IMG_SavePNG_RW keeps it from closing this stream, which lives on the stack.
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &encoded;
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return encoded;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    // Encoded before the file is opened, so a failure here leaves an existing file untouched.
    const std::vector<std::uint8_t> encoded = EncodePng();
    if (encoded.empty()) return false;
    std::error_code ignored;
    // An error needs no handling here: if the folder is missing, opening the file fails and good()
    // reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // Closing flushes what is still buffered, so a late failure such as a full disk shows in
    // good().
    out.close();
    return out.good();
}

}  // namespace fw
