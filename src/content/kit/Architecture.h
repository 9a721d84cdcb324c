#pragma once

// All that a building's recipe needs.
#include "content/kit/Shapes.h"
#include "content/kit/Wind.h"
#include "content/kit/architecture/Castle.h"
#include "content/kit/architecture/Fittings.h"
#include "content/kit/architecture/Openings.h"
#include "content/kit/architecture/Roofs.h"
#include "content/kit/architecture/Walls.h"
