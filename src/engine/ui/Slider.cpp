/*
 * Maps a finger's position to a value in [0, 1] and shows it as the foreground's fill. Press and
 * drag both go through FollowTouch to SetValue, which updates the sprite before it raises
 * OnChange.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

/// Where the fill starts and ends in the sprite's space; nothing for a round one.
std::optional<std::pair<Vector2, Vector2>> TrackOf(const Sprite& sprite) {
    const Vector2 middle = sprite.LocalRect().Center();
    const Vector2 right(sprite.Width() / 2, 0);
    const Vector2 up(0, sprite.Height() / 2);
    switch (sprite.Fill) {
        case FillDirection::LeftToRight: return {{middle - right, middle + right}};
        case FillDirection::RightToLeft: return {{middle + right, middle - right}};
        case FillDirection::BottomToTop: return {{middle - up, middle + up}};
        case FillDirection::TopToBottom: return {{middle + up, middle - up}};
        default: return std::nullopt;
    }
}

}  // namespace

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // The clamped value is compared, so a finger that moves on beyond the track's end raises
    // nothing more.
    if (std::exchange(mValue, value) == value) return;
    Show();
    OnChange.Raise(value);
}

void Slider::SetForeground(Sprite* foreground) {
    mForeground = foreground;
    Show();
}

void Slider::HandlePress(bool down) {
    if (down) FollowTouch();
}

void Slider::HandleDrag(Vector2) {
    FollowTouch();
}

void Slider::Show() {
    if (mForeground) mForeground->SetFillAmount(mValue);
}

void Slider::FollowTouch() {
    if (!IsEnabled() || !mForeground) return;
    const auto track = TrackOf(*mForeground);
    const auto point = TouchDispatcher::PointOn(*mForeground->Node(), TouchDispatcher::LastPosition());
    // A round fill has no track, and one of zero length would divide by zero below.
    if (!track || !point || track->first == track->second) return;
    const Vector2 span = track->second - track->first;
    // Projects the finger onto the track, ignoring movement across it. From -50 to 50, a point at
    // x = 25 gives 75 * 100 / 10000 = 0.75.
    SetValue(glm::dot(*point - track->first, span) / glm::dot(span, span));
}

}  // namespace fw
