#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace fw {

enum class WrapMode {
    Once,  ///< Stops at its end, leaves its last pose and rewinds to time 0.
    Loop,  ///< Repeats; its time keeps counting past its length.
};

/// A motion for the nodes below a ClipPlayer. Finish it before a player gets it.
///
/// A track's target is "" for the player's own node, a path "A/B" through direct children, or the name of
/// any node below. Values are local and absolute. A track is given by Keys or by any function of the time
/// in seconds; positions, rotations and scales are sampled at once, 60 times a second.
class AnimationClip : public Asset {
public:
    enum class Property { Position, Rotation, Scale };

    template <class T>
    using Curve = std::function<T(float seconds)>;
    using Setter = std::function<void(SceneNode& target, float value)>;

    struct Track {
        std::string Target;
        Property Moves = Property::Position;
        /// Evenly spread from the clip's start to its end; just one when nothing changes.
        std::vector<Vector4> Samples;

        /// `progress` is in [0, 1]. A rotation is (x, y, z, w), not quite of unit length.
        Vector4 At(float progress) const;
    };

    struct ValueTrack {
        std::string Target;
        Curve<float> Value;
        Setter Apply;
    };

    struct TimedMessage {
        float Time = 0;
        Message Sent;
    };

    explicit AnimationClip(float seconds, WrapMode wrap = WrapMode::Once);

    float Length() const { return mLength; }
    /// What a player starts with.
    WrapMode Wrap() const { return mWrap; }

    AnimationClip& Position(std::string target, const Curve<Vector3>& curve);
    AnimationClip& Rotation(std::string target, const Curve<Quaternion>& curve);
    /// A rotation in degrees, which may wind past 360.
    AnimationClip& Euler(std::string target, const Curve<Vector3>& curve);
    AnimationClip& Scale(std::string target, const Curve<Vector3>& curve);
    /// Fades or switches something. Values are not blended: the clip played last sets them.
    AnimationClip& Value(std::string target, Curve<float> curve, Setter apply);
    /// The target is active while the curve is above one half.
    AnimationClip& Active(std::string target, Curve<float> curve);
    /// Sent to the player's node whenever the clip passes `seconds` going forwards.
    AnimationClip& SendAt(float seconds, Message message);

    const std::vector<Track>& Tracks() const { return mTracks; }
    const std::vector<ValueTrack>& ValueTracks() const { return mValueTracks; }
    /// In order of time.
    const std::vector<TimedMessage>& Messages() const { return mMessages; }

private:
    AnimationClip& AddTrack(std::string target, Property property, const Curve<Vector4>& curve);

    float mLength;
    WrapMode mWrap;
    std::vector<Track> mTracks;
    std::vector<ValueTrack> mValueTracks;
    std::vector<TimedMessage> mMessages;
};

}  // namespace fw
