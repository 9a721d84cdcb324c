#pragma once

#include <functional>
#include <string>

#include "content/kit/Palette.h"
#include "engine/particles/ParticleSystem.h"

/// Particle effects. Each preset gives settings to use as they are or to adjust. Lengths are in the units of
/// the node: about 1 beside a pony, about 100 among widgets.
namespace fw::kit {

enum class Motif { Glow, Twinkle, Star, Heart, Petal, Confetti, Ring, Bubble, Drop, Puff, Flower, Note };

using Colors = std::vector<Color>;

inline const Colors kCandyColors{kRose, kButter, kMint, kSky, kLilac, kPeach};
inline const Colors kGoldenColors{kGold, kButter, kSnow};

/// The plain start of every preset: particles `size` across that pop in, fade out and do not move.
ParticleSettings Motes(Motif motif, float size, Colors colors);

// These play once.

/// Flies about `reach` in all directions.
ParticleSettings Burst(Motif motif, int count, float reach, float size, Colors colors);
/// The same in the plane of the screen, for the interface.
ParticleSettings FlatBurst(Motif motif, int count, float reach, float size, Colors colors);
/// Thrown `height` up, and tumbles down again.
ParticleSettings Shower(Motif motif, int count, float height, float size, Colors colors);
/// One motif that swells to `size` and fades: a flash, or with Motif::Ring a shock wave.
ParticleSettings Swell(Motif motif, float size, const Color& color);
/// Little clouds that roll outwards along the ground.
ParticleSettings Dust(float radius, const Color& color = kCream);

// These go on until they are stopped. `rate` is in particles a second.

/// Twinkles here and there within `radius`.
ParticleSettings Glitter(float radius, float rate, float size, Colors colors = kGoldenColors);
/// Floats up `height` from a disc, swaying.
ParticleSettings Rising(Motif motif, float radius, float height, float rate, float size, Colors colors);
/// Wanders slowly about a box: petals, fireflies, dust in a sunbeam.
ParticleSettings Drifting(Motif motif, const Vector3& box, float rate, float size, Colors colors);
/// Stays behind as the node moves.
ParticleSettings Trail(Motif motif, float rate, float size, Colors colors);

/// The first layer goes on `node` itself, which must have no system yet, and the others on new children.
ParticleSystem* AddEffect(SceneNode& node, const std::vector<ParticleSettings>& layers);

/// Registers the template "Particles/NAME/NAME".
void RegisterEffect(const std::string& name, std::function<std::vector<ParticleSettings>()> layers);

}  // namespace fw::kit
