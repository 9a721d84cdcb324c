/*
 * Registers portraits with the atlas, which gets a function that renders the recipe at a given
 * pixel size.
 */
#include "content/kit/Icons.h"

#include "content/kit/Palette.h"
#include "engine/ui/Atlas.h"

namespace fw::kit {

void RegisterIcon(const std::string& sprite, const Vector2& size, SubjectRecipe build, PortraitView view) {
    constexpr float kEdgeUnits = 1.6f;
    // A share of the height, so that the edge stays 1.6 units thick at any pixel size.
    view.EdgeWidth = kEdgeUnits / size.y;
    view.EdgeColor = kPlum;
    Atlas::Default()->Add(sprite, size, [build = std::move(build), view](int width, int height) {
        return Portrait(build, width, height, view);
    });
}

}  // namespace fw::kit
