/*
 * Maps names to sprites and puts off the work on them. AddFolder only notes file paths; Find reads
 * and parses a file at the first request and keeps the result. Pixels are made later still, by the
 * sprite's Paint function, which holds the SVG text. The atlas keeps a Ref to each sprite, and
 * Find lends out a plain pointer.
 */
#include "engine/ui/Atlas.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"

namespace fw {
namespace {

constexpr float kWhiteSize = 8;
// Pixels per unit when data-finest is absent. A sprite of 24 units meets this limit only at 24000
// pixels.
constexpr float kAnyDensity = 1000;

std::vector<float> NumbersIn(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    // Stops at the first thing that is no number. A missing attribute gives an empty list.
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

Ref<AtlasSprite> ReadSvg(std::string text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return nullptr;
    const pugi::xml_node root = document.child("svg");

    const auto sprite = MakeRef<AtlasSprite>();
    sprite->Size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    const std::vector<float> view = NumbersIn(root.attribute("viewBox").value());
    // A viewBox is x, y, width and height, so its last two serve when either dimension is missing
    // or 0.
    if (sprite->Size.x * sprite->Size.y == 0 && view.size() == 4) sprite->Size = {view[2], view[3]};
    // Also catches a document without an svg root, whose attributes read as 0.
    if (!(sprite->Size.x > 0 && sprite->Size.y > 0)) return nullptr;

    if (const std::vector<float> slice = NumbersIn(root.attribute("data-slice").value()); !slice.empty()) {
        // The values repeat: "6 10" gives 6, 10, 6, 10, and a single 6 gives 6 on each side.
        const auto at = [&](std::size_t index) { return slice[index % slice.size()]; };
        sprite->Border = {at(0), at(1), at(2), at(3)};
    }
    // Units times pixels per unit: 100 by 50 at 0.5 allows 50 by 25 pixels.
    const glm::ivec2 finest(sprite->Size * root.attribute("data-finest").as_float(kAnyDensity));
    sprite->Paint = [text = std::move(text), finest](int width, int height) {
        return Image::FromSvg(text, std::min(width, finest.x), std::min(height, finest.y)).value_or(Image());
    };
    return sprite;
}

}  // namespace

const Ref<Atlas>& Atlas::Default() {
    static const Ref<Atlas>& shared = *[] {
        auto* atlas = new Ref<Atlas>(MakeRef<Atlas>());
        (*atlas)->Add("White", Vector2(kWhiteSize), [](int, int) { return Image(4, 4, kWhite); });
        (*atlas)->AddFolder(Host::AssetFolder() / "sprites");
        return atlas;
    }();
    return shared;
}

void Atlas::AddFolder(const std::filesystem::path& folder) {
    std::error_code absent;
    // With the error code, a missing folder gives no files instead of an exception.
    std::vector<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(folder, absent),
                                             {});
    // Directory order is unspecified. Once sorted, the last path wins among equal names on every
    // run.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".svg") continue;
        Entry& entry = mEntries[file.stem().string()];
        if (!entry.File.empty()) Log::Warning("{} hides {}", file.string(), entry.File.string());
        entry = {file};
    }
}

void Atlas::AddSvg(const std::string& name, std::string text) {
    // Parsed at once. Text that is no SVG leaves a null picture, so Find answers as for an unknown
    // name.
    mEntries[name] = {.Picture = ReadSvg(std::move(text))};
}

void Atlas::Add(const std::string& name, const Vector2& size, AtlasSprite::Painter paint,
                const SliceBorder& border) {
    const auto sprite = MakeRef<AtlasSprite>();
    sprite->Size = glm::max(size, Vector2(1));
    sprite->Border = border;
    sprite->Paint = std::move(paint);
    mEntries[name] = {.Picture = sprite};
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = mEntries.find(name);
    if (found == mEntries.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.File.empty()) {
        std::ifstream file(entry.File, std::ios::binary);
        // This also clears File, so a file is read once, even when it turns out to be no SVG.
        entry = {.Picture = ReadSvg({std::istreambuf_iterator<char>(file), {}})};
    }
    return entry.Picture.get();
}

std::vector<std::string> Atlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : mEntries) names.push_back(name);
    return names;
}

}  // namespace fw
