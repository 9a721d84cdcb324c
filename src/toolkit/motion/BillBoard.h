#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Keeps its node parallel to the main camera's picture.
class BillBoard : public Component {
protected:
    virtual void OnUpdate();

private:
    void Update() final { OnUpdate(); }
};

}  // namespace fw
