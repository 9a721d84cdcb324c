#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Redraws lazily: any number of changes cost one Refresh, on the next frame. It starts dirty.
class DirtyObject : public Component {
public:
    void Dirty() { mIsDirty = true; }
    bool IsDirty() const { return mIsDirty; }
    void SetIsDirty(bool dirty) { mIsDirty = dirty; }

    /// A Dirty from inside is absorbed.
    virtual void Refresh() {}

private:
    void Update() final {
        if (!mIsDirty) return;
        Refresh();
        mIsDirty = false;
    }

    bool mIsDirty = true;
};

}  // namespace fw
