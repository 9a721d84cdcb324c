#pragma once

#include <string>

namespace fw::playtest {

class Driver;

/// Times are milliseconds.
struct Measurement {
    std::string Scene;
    /// The median frame without drawing.
    double Logic = 0;
    /// The median and the 99th percentile with drawing, finished.
    double Frame = 0;
    double FrameP99 = 0;
    /// The yardstick: a clear and one lit, textured triangle over the whole frame.
    double Layer = 0;
    /// The most in one frame.
    int Draws = 0;
    int Triangles = 0;
    int Nodes = 0;
    double ResidentMegabytes = 0;

    std::string ToJson() const;
};

/// Plays on for that long, drawing every frame.
Measurement Measure(Driver& driver, float seconds);

double ResidentMegabytes();

}  // namespace fw::playtest
