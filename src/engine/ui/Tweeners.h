#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/Ease.h"

namespace fw {

/// A motion between two values that is part of a node: it plays while it is enabled, pauses while it is not,
/// is cloned with the node, and disables itself when a single pass ends.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style Repeat = Style::Once;
    Ease Curve = Ease::Linear;
    /// Of one pass, in seconds.
    float Duration = 1;
    float Delay = 0;
    bool IgnoresTimeScale = true;
    Event<void()> OnFinished;

    /// Enables it; it goes on from where it is.
    void PlayForward();
    /// Back to the From value, with the delay still to come.
    void ResetToBeginning();

protected:
    /// `blend` is 0 at From and 1 at To.
    virtual void Apply(float blend) = 0;

private:
    void Update() override;

    float mProgress = 0;
    float mWaited = 0;
};

/// `Self` has Read and Write for the value.
template <class Self, class Value>
class ValueTweener : public Tweener {
public:
    /// Plays the node's tweener of this kind, added if need be, once from the present value to `to`. The
    /// listeners of its last run are dropped.
    static Self* Begin(SceneNode* node, float duration, const Value& to) {
        Self* tweener = node->GetOrAdd<Self>();
        tweener->From = tweener->Read();
        tweener->To = to;
        tweener->Duration = duration;
        tweener->Delay = 0;
        tweener->Repeat = Style::Once;
        tweener->OnFinished.Clear();
        tweener->ResetToBeginning();
        tweener->PlayForward();
        return tweener;
    }

    Value From{};
    Value To{};

private:
    void Apply(float blend) override { static_cast<Self*>(this)->Write(Mix(From, To, blend)); }
};

/// The local position.
class PositionTweener : public ValueTweener<PositionTweener, Vector3> {
public:
    Vector3 Read() const { return Node()->LocalPosition(); }
    void Write(const Vector3& position) { Node()->SetLocalPosition(position); }
};

/// The local Euler angles, so that 0 to 360 is a whole turn.
class RotationTweener : public ValueTweener<RotationTweener, Vector3> {
public:
    Vector3 Read() const { return Node()->LocalEuler(); }
    void Write(const Vector3& degrees) { Node()->SetLocalEuler(degrees); }
};

class ScaleTweener : public ValueTweener<ScaleTweener, Vector3> {
public:
    Vector3 Read() const { return Node()->LocalScale(); }
    void Write(const Vector3& scale) { Node()->SetLocalScale(scale); }
};

/// The alpha of the node's widget or panel, or else of its mesh renderer's own material.
class AlphaTweener : public ValueTweener<AlphaTweener, float> {
public:
    float Read() const;
    void Write(float alpha);
};

/// The tint of the node's widget, or else the colour of its mesh renderer's own material.
class ColorTweener : public ValueTweener<ColorTweener, Color> {
public:
    Color Read() const;
    void Write(const Color& color);
};

}  // namespace fw
