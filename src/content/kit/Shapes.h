#pragma once

// All that a model's recipe needs.
#include "content/kit/Palette.h"
#include "content/kit/shape/Outlines.h"
#include "content/kit/shape/Shape.h"
#include "content/kit/shape/Solids.h"
