// A copy arrow: in its own bright colours, over everything else in the town.
//! name Editor/Arrow
//! queue 3300
//! depth top
#include "Unlit.glsl"
