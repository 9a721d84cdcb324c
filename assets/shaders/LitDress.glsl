// Cloth that can be dyed. Dyeing keeps each spot's lightness, so folds and patterns stay readable, and it
// spares white trim and whatever has a vertex alpha of 0.
//! name Lit/Dress
//! cull off
//! default _HueFactor -1
#define TWO_SIDED
#define VERTEX_OPACITY
#include "Common.glsl"

#ifdef FRAGMENT
uniform float _HueFactor;  // -1: as it was made; 1: in the hue of the main colour

vec4 Dye(vec4 cloth) {
    float high = max(cloth.r, max(cloth.g, cloth.b));
    float low = min(cloth.r, min(cloth.g, cloth.b));
    // Pale cloth takes more dye than it had, and none takes so much that it glares.
    float depth = min((high - low) * 1.5, mix(high - low, 0.5 * high, 0.6));
    vec3 dyed = high - depth * (1.0 - uColor.rgb + 0.3 * uColor.g * (1.0 - uColor.r));  // greens glare most
    return vec4(mix(cloth.rgb, dyed, cloth.a * clamp(_HueFactor * 0.5 + 0.5, 0.0, 1.0)), 1.0);
}
#define PAINT Dye
#endif

#include "Lit.glsl"
