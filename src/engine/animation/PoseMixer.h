#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace fw {

/// Adds up weighted clip poses and writes the result to the nodes. A channel is one property of one node;
/// what it held when a clip first claimed it is its rest value, which makes up any missing weight.
class PoseMixer {
public:
    /// The channel of each of the clip's tracks; -1 where the target is missing.
    using Binding = std::vector<int>;

    /// The node that a track's target names, or null.
    static SceneNode* FindTarget(SceneNode& root, std::string_view target);

    Binding Bind(SceneNode& root, const AnimationClip& clip);
    void Add(const AnimationClip& clip, const Binding& binding, float progress, float weight);
    /// Writes what was added since the last time. A channel that has just been let go returns to rest;
    /// after that it is left alone.
    void Write();

private:
    struct Channel {
        Handle<SceneNode> Node;
        AnimationClip::Property Moves = AnimationClip::Property::Position;
        Vector4 Rest;
        Vector4 Sum = {};
        float Weight = 0;
        bool WasDriven = false;

        void Add(const Vector4& value, float weight);
    };

    int ChannelOf(SceneNode& node, AnimationClip::Property property);

    std::vector<Channel> mChannels;
};

}  // namespace fw
