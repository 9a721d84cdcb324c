#pragma once

// All that a landscape's recipe needs.
#include "content/kit/Daylight.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Shapes.h"
#include "content/kit/Wind.h"
#include "content/kit/scenery/Heavens.h"
#include "content/kit/scenery/Land.h"
#include "content/kit/scenery/Planting.h"
#include "content/kit/scenery/Plants.h"
#include "content/kit/scenery/Trees.h"
