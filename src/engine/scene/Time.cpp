/*
 * Game time and real time are counted in frames, not read from a clock; only the unpinned calendar
 * asks the system.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <optional>

namespace fw::Time {
namespace {

using Clock = std::chrono::system_clock;

std::uint64_t gFrames = 0;
float gScale = 1;
float gDelta = kFrame;
double gNow = 0;
double gSceneLoadedAt = 0;
std::optional<Clock::time_point> gCalendarAtFrameZero;

Clock::duration RealDuration() {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Real()));
}

}  // namespace

float Delta() {
    return gDelta;
}
double Now() {
    return gNow;
}
double SinceSceneLoad() {
    return gNow - gSceneLoadedAt;
}
double Real() {
    return static_cast<double>(gFrames) / 60;
}
std::uint64_t FrameCount() {
    return gFrames;
}

float Scale() {
    return gScale;
}
void SetScale(float scale) {
    // A negative scale becomes 0, so game time never runs backwards.
    gScale = std::max(scale, 0.0f);
}

Clock::time_point Calendar() {
    return gCalendarAtFrameZero ? *gCalendarAtFrameZero + RealDuration() : Clock::now();
}

void PinCalendar(Clock::time_point now) {
    // Pinned to 12:00:00 at frame 120, this stores 11:59:58; at frame 180 the calendar adds 3
    // seconds and shows 12:00:01.
    gCalendarAtFrameZero = now - RealDuration();
}

void BeginFrame() {
    ++gFrames;
    gDelta = kFrame * gScale;
    // Summed in double, since adding the float gDelta would pile up rounding errors.
    gNow += gScale / 60.0;
}

void MarkSceneLoad() {
    gSceneLoadedAt = gNow;
}

}  // namespace fw::Time
