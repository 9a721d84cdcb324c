#pragma once

#include "content/kit/shape/Shape.h"

/// What the runner picks up and throws. Each is centred, faces the front and is about 1 across.
namespace fw::content::runner {

kit::Shape Coin();
kit::Shape Magnet();
/// A star that says "x2".
kit::Shape Doubler();
kit::Shape JumpShoe();
/// Two rockets, noses up.
kit::Shape JetPack();
kit::Shape ThrowingStar();
/// Spreads towards +x from the origin.
kit::Shape HeelWing();

}  // namespace fw::content::runner
