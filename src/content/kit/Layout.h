#pragma once

// All that an interface recipe needs. Places and sizes are UI units, y up. What is added later is drawn
// over, and touched before, what was added earlier, so recipes seldom set a depth.

#include "content/kit/Palette.h"
#include "content/kit/layout/Buttons.h"
#include "content/kit/layout/Frames.h"
#include "content/kit/layout/Lettering.h"
#include "content/kit/layout/Screens.h"
#include "content/kit/layout/Skins.h"
