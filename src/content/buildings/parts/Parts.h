#pragma once

// All that a building's design needs.
#include "content/buildings/Design.h"
#include "content/buildings/parts/Grounds.h"
#include "content/buildings/parts/Houses.h"
#include "content/buildings/parts/Ornaments.h"
#include "content/kit/scenery/Plants.h"
#include "content/kit/scenery/Trees.h"
