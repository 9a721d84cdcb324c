#pragma once

#include <string>

#include "engine/render/Image.h"

/// The window and the frame that is drawn into it.
namespace fw::Graphics {

struct Options {
    /// No window. The graphics library then starts only when something is first drawn.
    bool Headless = true;
    bool Fullscreen = false;
    std::string Title;
    Image Icon;
};

struct FrameCounts {
    int Draws = 0;
    int Triangles = 0;
};

/// Opens a resizable window of the Screen's size. Throws StartError. Drawing without it is headless.
void Open(const Options& options);
void Close();

/// Gives the Screen the window's present size in pixels. Nothing when headless.
void MatchScreenToWindow();

/// Sends HandleVisibility for the renderers that asked for it. Every frame, drawn or not.
void UpdateVisibility();
/// Draws all running cameras into the frame, which has the Screen's size and 4x multisampling.
void DrawFrame();
/// Shows the frame in the window. Nothing when headless.
void Present();
/// Waits until all that was drawn is done, for timing.
void Finish();
/// The frame as last drawn, opaque.
Image ReadFrame();
FrameCounts LastFrameCounts();

/// A measure of the machine: clears the frame and covers it with one lit, textured triangle.
void DrawYardstick();

}  // namespace fw::Graphics
