#pragma once

#include "content/kit/Shapes.h"

/// What stands on the track, in the kit's units (a pony is 1 tall, and one lane about 1.2 wide). Each stands
/// on the origin and faces the runner. What can be jumped is low and bright; what must be dodged is tall.
namespace fw::content::runner {

/// A show-jumping fence, 1.1 wide and 0.55 tall.
kit::Shape Hurdle(const Color& color = kit::kCherry);
/// 1.05 wide, 0.5 tall and 0.55 deep.
kit::Shape HayBale();
/// Three bales on each other, 1.5 tall.
kit::Shape HayStack();
/// A covered wagon without its wheels: 1.05 wide, 1.55 tall and 1.5 deep.
kit::Shape Cart(const Color& color = kit::kViolet);
/// Centred, with its axle along x; 0.3 in radius.
kit::Shape CartWheel();
/// 0.75 wide and 0.8 tall.
kit::Shape Barrel();
/// Full of flowers; 0.7 wide and 0.85 tall.
kit::Shape FlowerPot();
/// One of the pieces that those two break into, centred.
kit::Shape Stave();
kit::Shape Shard();
/// A trampoline with arrows, 1.1 wide and 0.2 tall.
kit::Shape JumpPad();

}  // namespace fw::content::runner
