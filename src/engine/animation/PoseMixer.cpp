/*
 * Blends the poses of several animation clips onto scene nodes. Bind turns a clip's tracks into
 * channel indices, Add gathers weighted samples in those channels, and Write puts the sums on the
 * nodes and clears them for the next round. Channels are appended and never removed, so the
 * indices in a binding stay good as long as the mixer lives.
 */
#include "engine/animation/PoseMixer.h"

#include <utility>

#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

using Property = AnimationClip::Property;

Vector4 ReadProperty(const SceneNode& node, Property property) {
    if (property == Property::Position) return {node.LocalPosition(), 0};
    if (property == Property::Scale) return {node.LocalScale(), 0};
    const Quaternion& rotation = node.LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void WriteProperty(SceneNode& node, Property property, const Vector4& value) {
    if (property == Property::Position) {
        node.SetLocalPosition(Vector3(value));
    } else if (property == Property::Scale) {
        node.SetLocalScale(Vector3(value));
    } else {
        // A weighted sum of unit quaternions is in general not of unit length, so it is scaled
        // back before it serves as a rotation.
        node.SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
    }
}

}  // namespace

void PoseMixer::Channel::Add(const Vector4& value, float weight) {
    // q and -q are the same rotation, so a quaternion that points away from the sum is subtracted;
    // otherwise two nearly equal poses could cancel out. The first one meets a zero sum and goes
    // in as it is.
    const bool facesAway = Moves == Property::Rotation && glm::dot(Sum, value) < 0;
    Sum += value * (facesAway ? -weight : weight);
    Weight += weight;
}

SceneNode* PoseMixer::FindTarget(SceneNode& root, std::string_view target) {
    if (target.empty()) return &root;
    SceneNode* child = root.FindChild(target);
    return child ? child : root.FindDescendant(target);
}

PoseMixer::Binding PoseMixer::Bind(SceneNode& root, const AnimationClip& clip) {
    Binding binding;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        SceneNode* node = FindTarget(root, track.Target);
        // A missing target still takes a place, so that binding[i] goes with track i in Add.
        binding.push_back(node ? ChannelOf(*node, track.Moves) : -1);
    }
    return binding;
}

int PoseMixer::ChannelOf(SceneNode& node, Property property) {
    for (int i = 0; i < std::ssize(mChannels); ++i) {
        if (mChannels[i].Node.Id() == node.Id() && mChannels[i].Moves == property) return i;
    }
    mChannels.push_back({&node, property, ReadProperty(node, property)});
    return static_cast<int>(mChannels.size()) - 1;
}

void PoseMixer::Add(const AnimationClip& clip, const Binding& binding, float progress, float weight) {
    for (std::size_t i = 0; i < binding.size(); ++i) {
        if (binding[i] >= 0) mChannels[binding[i]].Add(clip.Tracks()[i].At(progress), weight);
    }
}

void PoseMixer::Write() {
    for (Channel& channel : mChannels) {
        const bool isDriven = channel.Weight > 0;
        if (!std::exchange(channel.WasDriven, isDriven) && !isDriven) continue;
        // A total weight of 0.25 takes in the rest value at 0.75; a channel just let go has weight
        // 0 and gets it in full.
        if (channel.Weight < 1) channel.Add(channel.Rest, 1 - channel.Weight);
        if (SceneNode* node = channel.Node) WriteProperty(*node, channel.Moves, channel.Sum);
        channel.Sum = {};
        channel.Weight = 0;
    }
}

}  // namespace fw
