#pragma once

#include <map>

#include "core/basics/DataValue.h"
#include "engine/scene/Component.h"

namespace fw {

class Texture;

/// Named values on a node. Its mere presence also serves as a mark.
class NodeTag : public Component {
public:
    std::map<std::string, DataValue>& Tags() { return mTags; }

private:
    std::map<std::string, DataValue> mTags;
};

/// Numbers for whoever finds the node.
class IntTag : public Component {
public:
    int Tag = 0;
    float value = 0;
};

/// A pair of button pictures for a scene to share.
class SameButtonTextures : public Component {
public:
    /// The one enabled last.
    static inline Handle<SameButtonTextures> Static;

    Ref<Texture> SameButtonDown;
    Ref<Texture> SameButtonUp;

private:
    void OnEnable() override { Static = this; }
};

}  // namespace fw
