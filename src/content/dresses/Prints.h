#pragma once

#include "content/dresses/Garment.h"

/// Patterns for cloth. Each repeats over the unit square, with v upwards.
namespace fw::content::print {

Print Dots(const Color& ink);
Print Hearts(const Color& ink);
Print Stars(const Color& ink);
Print Snowflakes(const Color& ink);
Print Raindrops(const Color& ink);
Print Clouds(const Color& ink);
Print Pips(const Color& ink);
Print Daisies(const Color& petals, const Color& middles);
Print NightSky(const Color& moons, const Color& stars);
Print Sprinkles(const Color& first, const Color& second, const Color& third);
/// Upright, level and slanting lines.
Print Bars(const Color& ink);
Print Hoops(const Color& ink);
Print Candy(const Color& ink);
Print Rainbow();
Print Zigzag(const Color& first, const Color& second);
Print Waves(const Color& ink);
Print Gingham(const Color& ink);
Print Tartan(const Color& broad, const Color& fine);
Print Harlequin(const Color& ink);
Print Quilt(const Color& seams, const Color& studs);
Print Scales(const Color& ink);

}  // namespace fw::content::print
