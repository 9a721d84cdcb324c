#pragma once

#include "engine/scene/Component.h"

namespace fw::content {

/// For the looks of the ponies that are its node's children: they give each other's big heads room as they
/// pass, and those that have stopped slowly turn until their faces show.
class HerdManners : public Component {
private:
    void Update() override;
};

}  // namespace fw::content
