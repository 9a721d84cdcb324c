/*
 * Keeps the surface's size and density in globals, 1280 by 720 until the first Resize.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace fw::Screen {
namespace {

int gWidth = 1280;
int gHeight = 720;
float gDpi = 0;

}  // namespace

int Width() {
    return gWidth;
}
int Height() {
    return gHeight;
}
float Dpi() {
    return gDpi;
}

void Resize(int width, int height) {
    // Never 0, so the size can be divided by.
    gWidth = std::max(width, 1);
    gHeight = std::max(height, 1);
}

void SetDpi(float dpi) {
    gDpi = dpi;
}

}  // namespace fw::Screen
