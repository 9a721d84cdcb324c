#pragma once

#include <chrono>
#include <cstdint>

namespace fw::Time {

/// The length of every frame of the rules in real seconds.
inline constexpr float kFrame = 1.0f / 60;

/// This frame's length in game seconds: kFrame times the time scale as the frame began.
float Delta();
/// Game seconds since the start; follows the time scale.
double Now();
/// Whether game time has come to `moment`, forgiving the rounding of delays that are whole frames.
inline bool HasReached(double moment) {
    return Now() + 1e-5 >= moment;
}
/// Game seconds since the current scene was loaded.
double SinceSceneLoad();
/// Seconds since the start, counted in frames, whatever the time scale.
double Real();
std::uint64_t FrameCount();

float Scale();
/// 0 stops game time. Takes effect from the next frame.
void SetScale(float scale);

/// The date and time of day.
std::chrono::system_clock::time_point Calendar();
/// From now on the calendar starts at `now` and advances only by frames.
void PinCalendar(std::chrono::system_clock::time_point now);

/// For the frame loop.
void BeginFrame();
void MarkSceneLoad();

}  // namespace fw::Time
