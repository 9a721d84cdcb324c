#pragma once

#include "engine/scene/Component.h"

namespace fw::content {

/// For the looks of the ponies that are its node's children: they give each other's big heads room as they
/// pass, and those that have stopped slowly turn until their faces show. When all are in their finery,
/// its smallest beads and frills are drawn more simply.
class HerdManners : public Component {
private:
    void Update() override;
    void FitDetail();

    bool mIsDetailFitted = false;
};

}  // namespace fw::content
