#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/tween/Ease.h"

namespace fw {

class SceneNode;
class TweenTrack;

enum class LoopMode {
    Restart,
    YoYo,
    /// Each loop starts where the last one ended.
    Incremental,
};

inline constexpr int kForever = -1;

/// Refers to a running tween or sequence. Once that has ended, every operation does nothing.
///
///     Tweens::Scale(node, kOne, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] { ... });
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenTrack* track);

    /// Quadratic out unless set.
    Tween SetEase(Ease ease) const;
    /// The start value is read when the delay ends.
    Tween SetDelay(float seconds) const;
    /// The goal is added to the start value.
    Tween SetRelative() const;
    /// `count` plays in all, or kForever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Runs on real time, so a paused game does not hold it.
    Tween SetUnscaled() const;
    Tween SetTimeScale(float scale) const;
    /// A second object, besides the target, with which the tween falls silent. Name the component that a
    /// callback captures whenever the target might outlive it.
    Tween SetOwner(const Object* owner) const;
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// For sequences: plays `step` after all that is there, or alongside the last step, or at a given time.
    /// The step is set up first, and belongs to the sequence from then on.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;
    Tween Insert(float time, Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Stops where it is, without the completion callback.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween has no end and is left running.
    void Complete() const;

    /// Not yet completed or killed.
    bool IsActive() const;
    bool IsPaused() const;
    float TimeScale() const;
    /// Seconds played, without the delay.
    float Elapsed() const;

private:
    Handle<TweenTrack> mTrack;
};

/// Starts tweens. Each has a target, by which it can be killed and with which it dies. Tweens on one
/// property do not stop each other. A null target gives a tween that has already ended.
namespace Tweens {

/// What a tween does to its property.
struct Channel {
    virtual ~Channel() = default;
    /// Reads the start value.
    virtual void Begin(bool relative) = 0;
    /// `progress` is eased: 0 at the start, 1 at the goal, and beyond either in an overshoot.
    virtual void Apply(float progress) = 0;
};

Tween Start(const Object* target, float seconds, std::unique_ptr<Channel> channel);

/// Any property whose type can be added, subtracted and scaled: float, int, vectors, Color, Rect.
template <class T, class Getter, class Setter>
Tween To(const Object* target, Getter get, Setter set, T goal, float seconds) {
    struct Property : Channel {
        Property(Getter get, Setter set, T goal) : Get(std::move(get)), Set(std::move(set)), Goal(goal) {}

        void Begin(bool relative) override {
            From = Get();
            if (relative) Goal = From + Goal;
        }
        void Apply(float progress) override { Set(progress == 1 ? Goal : Mix(From, Goal, progress)); }

        Getter Get;
        Setter Set;
        T Goal;
        T From{};
    };
    return Start(target, seconds,
                 std::unique_ptr<Channel>(new Property(std::move(get), std::move(set), goal)));
}

Tween Move(SceneNode* node, const Vector3& position, float seconds);
Tween MoveLocal(SceneNode* node, const Vector3& position, float seconds);
Tween Scale(SceneNode* node, const Vector3& scale, float seconds);
/// Along the shorter arc.
Tween Rotate(SceneNode* node, const Quaternion& rotation, float seconds);
Tween RotateLocal(SceneNode* node, const Quaternion& rotation, float seconds);
/// Each Euler angle the shorter way round; when relative, by the whole angles given, so it can spin.
Tween Turn(SceneNode* node, const Vector3& degrees, float seconds);
Tween TurnLocal(SceneNode* node, const Vector3& degrees, float seconds);

struct Path {
    std::vector<Vector3> Points;
    /// A smooth curve through the points, or else straight lines between them.
    bool Curved = true;
    /// Back to the first point at the end.
    bool Closed = false;
    /// In the parent's space rather than the world's.
    bool Local = false;
    /// Turns the node's +z along the way.
    bool FaceAlong = false;
};

/// Through the path's points, from the first, at an even pace.
Tween Follow(SceneNode* node, Path path, float seconds);

/// An empty sequence, to be filled with Append and its relatives in the same frame.
Tween Sequence(const Object* target);
/// Only time: a tween that changes nothing.
Tween Timer(const Object* target, float seconds);

/// Runs `action` after `seconds` of real time, unless `owner` has gone by then (a null owner never
/// goes). Only its own Kill stops it: the operations below pass it over.
Tween DelayedAction(const Object* owner, float seconds, Action action);

/// By target. A sequence also counts as a tween of each of its steps' targets.
void Kill(const Object* target);
void Complete(const Object* target);
void KillAll();

int ActiveCount();

/// For the frame loop.
void Advance();
/// Drops everything, delayed actions too.
void Clear();

}  // namespace Tweens
}  // namespace fw
