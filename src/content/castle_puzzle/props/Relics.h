#pragma once

#include "content/kit/Shapes.h"

/// The artifact hall's treasures. Numbers and kinds count from 1.
namespace fw::content::castle {

struct RelicSlot {
    int Kind;
    Vector3 Place;
};

struct Relic {
    /// About one unit tall, standing on the origin.
    kit::Shape Body;
    std::vector<RelicSlot> Slots;
};

Relic MakeRelic(int number);
/// Centred, facing the front. Each kind has a shape and a colour of its own.
kit::Shape GemStone(int kind);
/// The empty setting for such a stone.
kit::Shape GemSetting(int kind);

}  // namespace fw::content::castle
