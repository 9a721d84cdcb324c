/*
 * Builds a clip out of curves. Position, rotation and scale curves all end in AddTrack, which
 * samples them at once into evenly spaced vectors that Track::At later blends between. Value
 * tracks keep their function instead and are evaluated while the clip plays, and messages are kept
 * sorted by time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {

// With 61 samples, progress 0.505 gives place 30.3: sample 30 mixed with 0.3 of sample 31. A
// single sample is returned for every progress. Samples must not be empty.
Vector4 AnimationClip::Track::At(float progress) const {
    const std::size_t last = Samples.size() - 1;
    const float place = progress * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    if (index >= last) return Samples.back();
    return Mix(Samples[index], Samples[index + 1], place - static_cast<float>(index));
}

// At least one frame long, so that AddTrack has one step or more to divide by.
AnimationClip::AnimationClip(float seconds, WrapMode wrap)
    : mLength(std::max(seconds, Time::kFrame)), mWrap(wrap) {}

AnimationClip& AnimationClip::Position(std::string target, const Curve<Vector3>& curve) {
    return AddTrack(std::move(target), Property::Position, [&](float t) { return Vector4(curve(t), 0); });
}

AnimationClip& AnimationClip::Rotation(std::string target, const Curve<Quaternion>& curve) {
    Vector4 previous;
    return AddTrack(std::move(target), Property::Rotation, [&](float t) {
        // Of the two spellings of a rotation, the one next to the sample before: blends go the short way.
        const Quaternion rotation = curve(t);
        const Vector4 sample(rotation.x, rotation.y, rotation.z, rotation.w);
        // Depends on AddTrack calling the curve once per sample, in rising order of time.
        previous = glm::dot(previous, sample) < 0 ? -sample : sample;
        return previous;
    });
}

AnimationClip& AnimationClip::Euler(std::string target, const Curve<Vector3>& curve) {
    // Winding survives because each sample is converted by itself: 720 degrees in one second
    // become steps of 12 degrees.
    return Rotation(std::move(target), [&](float t) { return FromEuler(curve(t)); });
}

AnimationClip& AnimationClip::Scale(std::string target, const Curve<Vector3>& curve) {
    return AddTrack(std::move(target), Property::Scale, [&](float t) { return Vector4(curve(t), 0); });
}

// Unlike AddTrack this replaces nothing: two value tracks for one target are both applied, in the
// order added. The curve is called during play, so whatever it captures must live as long as the
// clip.
AnimationClip& AnimationClip::Value(std::string target, Curve<float> curve, Setter apply) {
    mValueTracks.push_back({std::move(target), std::move(curve), std::move(apply)});
    return *this;
}

AnimationClip& AnimationClip::Active(std::string target, Curve<float> curve) {
    return Value(std::move(target), std::move(curve),
                 [](SceneNode& node, float value) { node.SetActive(value > 0.5f); });
}

AnimationClip& AnimationClip::SendAt(float seconds, Message message) {
    const float time = Clamp(seconds, 0, mLength);
    // upper_bound puts a message behind those of the same time, so they are sent in the order
    // added.
    const auto place = std::ranges::upper_bound(mMessages, time, {}, &TimedMessage::Time);
    mMessages.insert(place, {time, std::move(message)});
    return *this;
}

AnimationClip& AnimationClip::AddTrack(std::string target, Property property, const Curve<Vector4>& curve) {
    // Half a second makes 30 steps and 31 samples, as both ends are included.
    const int steps = static_cast<int>(std::lround(mLength / Time::kFrame));
    std::vector<Vector4> samples;
    samples.reserve(static_cast<std::size_t>(steps) + 1);
    for (int step = 0; step <= steps; ++step)
        samples.push_back(curve(mLength * (static_cast<float>(step) / static_cast<float>(steps))));
    // A curve that stays exactly the same shrinks to one sample, which At handles.
    if (std::ranges::count(samples, samples.front()) == std::ssize(samples)) {
        samples.resize(1);
        samples.shrink_to_fit();
    }
    // A later curve for the same target and property takes the place of the earlier one.
    std::erase_if(mTracks, [&](const Track& old) { return old.Moves == property && old.Target == target; });
    mTracks.push_back({std::move(target), property, std::move(samples)});
    return *this;
}

}  // namespace fw
