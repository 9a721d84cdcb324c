#pragma once

#include <filesystem>
#include <map>

#include "engine/math/Vectors.h"
#include "engine/render/Image.h"
#include "engine/scene/Resources.h"

namespace fw {

/// The margins of a sliced sprite that do not stretch, in UI units.
struct SliceBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// One picture of an atlas.
struct AtlasSprite : Object {
    /// Makes the picture at about that many pixels; any size of the same proportions will do.
    using Painter = std::function<Image(int width, int height)>;

    /// In UI units.
    Vector2 Size;
    SliceBorder Border;
    Painter Paint;
};

/// Sprites by name. A picture is made only when it is first drawn, as finely as the window needs.
///
/// An SVG's size in UI units is the width and height (or else the viewBox) of its root, whose attribute
/// data-slice="ALL", "SIDES ENDS" or "LEFT TOP RIGHT BOTTOM" gives the border. For a soft picture that is
/// shown much enlarged, data-finest="N" limits the pixels that are made to N for each of its units.
class Atlas : public Asset {
public:
    /// Holds every NAME.svg at any depth below assets/sprites, and "White", a plain square.
    static const Ref<Atlas>& Default();

    /// Every SVG file at any depth, by its name without the extension.
    void AddFolder(const std::filesystem::path& folder);
    void AddSvg(const std::string& name, std::string text);
    /// `paint` runs when the sprite is first drawn; it may build, render and destroy nodes of its own.
    void Add(const std::string& name, const Vector2& size, AtlasSprite::Painter paint,
             const SliceBorder& border = {});

    /// Null for an unknown name or a file that is no SVG.
    const AtlasSprite* Find(std::string_view name) const;
    /// Sorted.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        /// Set until the file has been read.
        std::filesystem::path File;
        Ref<AtlasSprite> Picture;
    };

    mutable std::map<std::string, Entry, std::less<>> mEntries;
};

}  // namespace fw
