#pragma once

#include "engine/math/Vectors.h"

/// The surface that the game is drawn on. Pixels start at the bottom left.
namespace fw::Screen {

int Width();
int Height();
inline Vector2 Size() {
    return {Width(), Height()};
}
/// Pixels per inch; 0 when unknown.
float Dpi();

/// For the window and for tests.
void Resize(int width, int height);
void SetDpi(float dpi);

}  // namespace fw::Screen
