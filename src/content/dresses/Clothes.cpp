/*
 * Holds the cutting patterns of the clothes, one for each dress number. Design picks a pattern and
 * describes it as a chain of calls on a Tailor, and MakeClothes has the result finished into a
 * Garment. Places along the body are numbers that grow from the hindquarters to kCollar at the
 * neck; angles go around it, with 0 on the back and 180 at the breast. A Tailor carries one print:
 * Printed(color) lays it over that colour, while a bare colour gives plain cloth. Frock, Jumper,
 * Saddle and Cape hold what several patterns have in common.
 */
#include "content/dresses/Prints.h"
#include "content/dresses/Tailor.h"
#include "content/dresses/Trimmings.h"
#include "content/dresses/Wardrobe.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace trim;
using enum Hem;

// Hangs from just behind the collar instead of the waist. Cape() copies this and puts in its own
// length and edge, so a change to From, FrontLength or Flare alters designs 6, 20 and 21 together.
const DrapeCut kCape{.From = 2.75f, .Length = 0.4f, .FrontLength = 0.62f, .Flare = 0.35f};

DrapeCut Cape(float length, Hem edge) {
    DrapeCut cut = kCape;
    cut.Length = length;
    cut.Edge = edge;
    return cut;
}

/// A bodice from the waist to the collar.
Tailor Frock(Print print, const Fabric& bodice, float repeat = 0.14f) {
    // The print goes to the Tailor even if the bodice is plain, since the skirt that a design adds
    // afterwards usually wants it.
    Tailor tailor(std::move(print), repeat);
    tailor.Wrap(1.7f, kCollar, bodice);
    return tailor;
}

/// A top with a ribbed hem and collar.
Tailor Jumper(Print print, const Color& wool, const Fabric& ribs, float from, float collar) {
    Tailor tailor(std::move(print));
    // The first band sits exactly where the knitted part starts and the second where it ends, so
    // both cut edges are covered. The hem's width is fixed; the collar's is left to the design.
    tailor.Wrap(from, kCollar, Printed(wool)).Band(from, 0.016f, ribs).Band(kCollar, collar, ribs);
    return tailor;
}

/// A cloth with a seat on it, and the straps that hold them.
Tailor Saddle(Print print, const Color& cloth, const Fabric& piping, const Fabric& leather) {
    Tailor tailor(std::move(print), 0.11f);
    tailor.Patch({0.6f, 2.38f, 0, 106}, Printed(cloth), piping).Band(kCollar, 0.016f, leather);
    // The seat is shorter than the cloth at both ends, 0.8 to 2.2 against 0.6 to 2.38, and
    // narrower, so a border of cloth shows all around. The last value, 2, lifts it above the
    // cloth.
    tailor.Patch({0.8f, 2.2f, 0, 60, 2}, leather, piping);
    return tailor;
}

// Numbers without a case of their own, 1 and 12 among them, get the princess's gown. A new design
// therefore needs its case here, or it will look like that gown without any error.
Tailor Design(int number) {
    switch (number) {
        case 2:  // A saddle cloth with hearts.
            // There is no Wrap, so the coat stays visible around the cloth.
            return Tailor(print::Hearts(kSnow), 0.12f)
                .Patch({0.6f, 2.42f, 0, 108}, Printed(kTeal), kSnow)
                .Band(kCollar, 0.017f, kTeal)
                .Brooch(Heart(kGilt), 0.052f);
        case 3:  // A party frock.
            // Bodice and skirt share one pink, but only the skirt is printed. The skirt names just
            // its edge and takes the rest of its cut from the defaults of DrapeCut.
            return Frock(print::Dots(kSnow), kRose, 0.11f)
                .Drape({.Edge = Scalloped}, Printed(kRose), kSnow)
                .Ruffle(kCollar, 0.06f, 0.7f, Scalloped, kSnow);
        case 4:  // A sailor's top.
            return Jumper(print::Hoops(kCornflower), kSnow, kCornflower, 0.9f, 0.022f)
                .Brooch(Bow(kCherry), 0.075f);
        case 5:  // A tutu.
            // The skirt is made of two ruffles instead of a Drape, and the one further back is the
            // longer, 0.19 against 0.15. The band at 2.76 covers the upper edge of the bodice, and
            // the flower sits on that band.
            return Tailor()
                .Wrap(1.5f, 2.76f, kBlush)
                .Ruffle(1.45f, 0.19f, 0.55f, Scalloped, kRose)
                .Ruffle(1.8f, 0.15f, 0.42f, Scalloped, Lighter(kBlush))
                .Band(2.76f, 0.013f, kSnow)
                .Pin(Flower(kRose, kPearl), 0.045f, 2.76f, 180);
        case 6:  // A stargazer's cape.
            return Tailor(print::Stars(kButter))
                .Drape(Cape(0.46f, Pointed), Printed(kInk), kGilt)
                .Band(kCollar, 0.02f, kBerry)
                .Brooch(Star(kGilt), 0.062f);
        case 7:  // A riding saddle.
            return Saddle(print::Gingham(kCherry), kSnow, kCream, kWood).Brooch(Bell(kGilt), 0.042f);
        case 8:  // A winter jumper.
            return Jumper(print::Zigzag(kSnow, kButter), kCherry, kCream, 0.8f, 0.036f).Sleeves(kCherry);
        case 9:  // Petals.
            // The upper petals are 0.4 long and the lower ones 0.49, so 0.09 of orange shows below
            // the yellow. Layer 1 keeps the upper skirt outside the other.
            return Tailor()
                .Drape({.Length = 0.4f, .Flare = 0.8f, .Edge = Scalloped, .Layer = 1}, kButter)
                .Drape({.Length = 0.49f, .Flare = 0.75f, .Edge = Scalloped, .IsUnderskirt = true}, kTangerine)
                .Band(1.85f, 0.026f, kGreenery)
                .Ruffle(kCollar, 0.11f, 0.55f, Pointed, kGreenery);
        case 10:  // A knight's plate.
            // With Pleats at 0 the skirt hangs smooth, like a plate, and not in folds.
            return Frock(print::Scales(Darker(kSteel)), Printed(kSteel), 0.07f)
                .Drape({.Length = 0.36f, .Flare = 0.3f, .Pleats = 0}, Printed(kSteel), kGilt)
                .Sleeves(Lighter(kSteel))
                .Band(kCollar, 0.02f, kGilt)
                .Brooch(Gem(kCherry), 0.055f);
        case 11:  // A ball gown.
            // The white underskirt is 0.14 longer than the printed skirt and shows its violet edge
            // below it. Both have the same flare, so Layer is what keeps them apart.
            return Frock(print::Quilt(kCream, kSnow), kLilac)
                .Drape({.Length = 0.44f, .Flare = 0.65f, .Edge = Scalloped, .Layer = 1}, Printed(kLilac))
                .Drape({.Length = 0.58f, .Flare = 0.65f, .IsUnderskirt = true}, kSnow, kViolet)
                .Sleeves(kSnow)
                .Band(kCollar, 0.012f, kViolet)
                .Necklace(Bead(kPearl, 5), 0.02f, 7);
        case 14:  // A raincoat.
            return Frock(print::Raindrops(kCornflower), kButter)
                .Drape({.Length = 0.41f, .Flare = 0.25f, .Pleats = 0}, Printed(kButter), kTangerine)
                .Ruffle(kCollar, 0.07f, 0.75f, Straight, kTangerine)
                .Buttons(kCornflower);
        case 15:  // A bee.
            return Tailor(print::Bars(kCocoa), 0.13f)
                .Wrap(0, kCollar, Printed(kGold))
                .Band(kCollar, 0.046f, kCream);
        case 17:  // A strawberry.
            // The flower is pinned a little behind the collar, where the ruffle starts, and turned
            // 30 degrees from the middle of the breast. Its last value raises it from the cloth.
            return Tailor(print::Pips(kCream), 0.17f)
                .Wrap(0, kCollar, Printed(kCherry))
                .Ruffle(kCollar, 0.14f, 0.85f, Pointed, kGreenery)
                .Pin(Flower(kSnow, kGilt), 0.048f, kCollar - 0.08f, 150, 0.05f);
        case 18:  // A mermaid's train.
            // The scales cover only the hind part of the body, and the band at 1.9 closes them
            // off. From there to the collar the coat shows.
            return Tailor(print::Scales(kMint), 0.085f)
                .Wrap(0, 1.9f, Printed(kTeal))
                .Ruffle(0.42f, 0.15f, 0.25f, Scalloped, kLilac)
                .Band(1.9f, 0.018f, kLilac)
                .Band(kCollar, 0.011f, kPearl)
                .Brooch(Shell(kBlush), 0.065f);
        case 20:  // A royal robe.
            return Tailor(print::Quilt(Lighter(kCherry, 0.2f), kGold))
                .Drape(Cape(0.56f, Straight), Printed(kCherry), kSnow)
                .Band(kCollar, 0.046f, kSnow)
                .Pin(Gem(kGilt), 0.055f, 2.74f, 180, 0.04f);
        case 21:  // A rainbow poncho.
            // PinPair puts one bead on either side: at 166 each is 14 degrees from the middle of
            // the breast, so the two hang close together like the ends of a cord.
            return Tailor(print::Rainbow(), 0.3f)
                .Drape(Cape(0.47f, Scalloped), Printed(kRose))
                .Band(kCollar, 0.024f, kRose)
                .PinPair(Bead(kButter), 0.034f, 2.79f, 166, 0.03f);
        case 22:  // A picnic pinafore.
            // Nothing is wrapped around the body: the bib is a patch at the breast, from 2.5 up to
            // the collar, and the skirt is separate from it.
            return Tailor(print::Gingham(kCherry), 0.12f)
                .Drape({.Length = 0.43f}, Printed(kSnow), kCherry)
                .Band(1.85f, 0.022f, kCherry)
                .Patch({2.5f, kCollar, 180, 46}, Printed(kSnow), kCherry)
                .Band(kCollar, 0.012f, kCherry);
        case 26:  // A dinner jacket.
            // The print is left empty, so this design must keep to plain colours. The shirt front
            // is on layer 1 to lie over the jacket, and the flower at 122 is 58 degrees from the
            // middle, well clear of the shirt's 30.
            return Frock({}, kInk)
                .Drape({.Length = 0.38f, .FrontLength = 1, .Flare = 0.15f, .Pleats = 0}, kInk, kLilac)
                .Patch({2.5f, kCollar, 180, 30, 1}, kSnow, kLilac)
                .Band(kCollar, 0.016f, kSnow)
                .Brooch(Bow(kBerry), 0.066f)
                .Pin(Button(kInk), 0.017f, 2.64f, 180, 0.03f)
                .Pin(Flower(kRose, kButter), 0.034f, 2.74f, 122);
        case 27:  // A jester.
            return Jumper(print::Harlequin(kButter), kViolet, kBerry, 0.6f, 0.014f)
                .Ruffle(kCollar, 0.13f, 0.5f, Pointed, kBerry)
                .Brooch(Bell(kGilt), 0.04f);
        case 28:  // An ice queen.
            // The second band is 0.04 beyond the collar, which leaves the collar itself to the
            // five gems.
            return Frock(print::Snowflakes(kSnow), Lighter(kSky), 0.17f)
                .Drape({.Length = 0.56f, .Edge = Pointed}, Printed(kSky), kSnow)
                .Necklace(Gem(kSnow), 0.042f, 5)
                .Band(kCollar + 0.04f, 0.012f, kCornflower);
        case 29:  // An explorer's bags.
            return Tailor(print::Tartan(kPine, kButter))
                .Patch({0.85f, 2.2f, 0, 88}, Printed(kMint), kWood)
                .PinPair(Satchel(kWood, kBiscuit), 0.085f, 1.2f, 96, 0.045f)
                .Band(kCollar, 0.022f, kTeal)
                .Patch({2.6f, kCollar, 180, 42}, Printed(kMint), kTeal);
        case 33:  // A little dragon.
            // The belly patch needs layer 1 because the printed scales already cover the body
            // beneath it from end to end.
            return Tailor(print::Scales(kLime), 0.1f)
                .Wrap(0, kCollar, Printed(kLeaf))
                .Crest(Spike(kTangerine), 0.11f)
                .Patch({2.45f, kCollar, 180, 34, 1}, kButter, kTangerine)
                .Band(kCollar, 0.016f, kLeaf);
        case 35:  // Pyjamas.
            // The sleeves are given the printed cloth too, so that the night sky runs on down the
            // legs.
            return Tailor(print::NightSky(kButter, kSnow))
                .Wrap(0, kCollar, Printed(kCornflower))
                .Sleeves(Printed(kCornflower))
                .Ruffle(kCollar, 0.055f, 0.8f, Scalloped, kCream)
                .Buttons(kButter);
        case 36:  // A cupcake.
            // The icing is on layer 2 and ends 0.09 above the paper case, whose fine pleats show
            // below it. The cherry is at angle 0, on top of the back, and is raised by 0.07 to sit
            // on the icing.
            return Tailor(print::Sprinkles(kSky, kButter, kSnow), 0.11f)
                .Drape({.Length = 0.35f, .Flare = 0.7f, .Edge = Scalloped, .Layer = 2}, Printed(kBlush))
                .Drape({.Length = 0.44f, .Flare = 0.2f, .Pleats = 0.016f, .IsUnderskirt = true}, kBiscuit)
                .Band(1.85f, 0.038f, kSnow)
                .Pin(Bead(kCherry, 8), 0.045f, 0.85f, 0, 0.07f)
                .Band(kCollar, 0.026f, kSnow)
                .Brooch(Heart(kCherry), 0.04f);
        case 39:  // A garland and a grass skirt.
            // This skirt starts further back than the usual one, at 1.6, so its waistband and the
            // flowers are placed at 1.65 to go with it. Moving one means moving all three.
            return Tailor(print::Bars(kLime), 0.04f)
                .Drape({.From = 1.6f, .Length = 0.5f, .Flare = 0.3f, .Edge = Pointed}, Printed(kLeaf))
                .Band(1.65f, 0.022f, kPeach)
                .Necklace(Flower(kRose, kButter), 0.048f, 6)
                .PinPair(Flower(kSnow, kTangerine), 0.05f, 1.65f, 75, 0.05f);
        case 40:  // A long scarf.
            // Band and streamers use the same printed cloth so that they read as one scarf. The
            // ends hang at different angles, 42 and -8, and therefore do not cover each other.
            return Tailor(print::Bars(kSnow))
                .Band(kCollar, 0.046f, Printed(kTeal))
                .Streamer(42, 0.046f, Printed(kTeal))
                .Streamer(-8, 0.04f, Printed(kTeal));
        case 41:  // A hero's cape.
            // The cape is written out because it differs from kCape in nearly everything but its
            // start; layer 1 lets it fall over the suit. The badge is two pins at one spot: the
            // star is raised to 0.05 and the disc only to 0.012, so the star stays in front.
            return Frock({}, kCornflower)
                .Drape({.From = 2.75f,
                        .Length = 0.37f,
                        .FrontLength = 0.35f,
                        .Flare = 1.1f,
                        .Pleats = 0.02f,
                        .Layer = 1},
                       kCherry)
                .Band(1.7f, 0.018f, kGilt)
                .Band(kCollar, 0.018f, kCherry)
                .Pin(Button(kSnow), 0.075f, 2.69f, 180, 0.012f)
                .Pin(Star(kGilt), 0.058f, 2.69f, 180, 0.05f);
        case 42:  // A kilt.
            // The band at 2.78 repeats the kilt's tartan as a sash, and the button is pinned at
            // that same place, raised so that it lies on the sash.
            return Tailor(print::Tartan(kViolet, kButter), 0.12f)
                .Drape({.Length = 0.42f, .FrontLength = 1, .Flare = 0.2f, .Pleats = 0.016f}, Printed(kRose))
                .Band(1.85f, 0.022f, kCocoa)
                .Band(2.78f, 0.036f, Printed(kRose))
                .Pin(Button(kGilt), 0.036f, 2.78f, 150, 0.056f);
        case 44:  // A blossom robe with a sash.
            // The bow belongs to the back: angle 0 and place 0.72 put it over the hindquarters,
            // raised by 0.07 to clear the robe's skirt.
            return Tailor(print::Daisies(kSnow, kBerry), 0.15f)
                .Wrap(1.7f, kCollar, Printed(kPeach))
                .Sleeves(Printed(kPeach))
                .Drape({.Length = 0.52f, .FrontLength = 1, .Flare = 0.2f, .Pleats = 0}, Printed(kPeach),
                       kBerry)
                .Band(kCollar, 0.016f, kBerry)
                .Pin(Bow(kBerry), 0.15f, 0.72f, 0, 0.07f);
        case 45:  // A fleece of cloud.
            // The band lies 0.02 inside the start of the fleece and is 0.04 wide, so it hides the
            // cut edge.
            return Tailor(print::Clouds(kSnow), 0.16f)
                .Wrap(0.6f, kCollar, Printed(kSky))
                .Band(0.62f, 0.04f, kSnow)
                .Necklace(Bead(kSnow, 7), 0.052f, 5);
        case 48:  // A carousel saddle.
            return Saddle(print::Candy(kSnow), kRose, kGilt, kTeal)
                .Ruffle(kCollar, 0.085f, 0.85f, Scalloped, kRose)
                .Pin(Gem(kTeal), 0.045f, 2.76f, 180, 0.05f)
                .PinPair(Bell(kGilt), 0.034f, 1.3f, 114);
        case 49:  // Three flounces.
            // From top to bottom the flounces are 0.33, 0.42 and 0.51 long, so each lower one
            // shows by 0.09. Layers 2, 1 and 0 and the falling flare, 0.8, 0.7 and 0.62, keep the
            // shorter ones outside; a flounce that is added has to fit into all three rows.
            return Frock(print::Waves(kSnow), Printed(kTangerine))
                .Drape({.Length = 0.33f, .Flare = 0.8f, .Pleats = 0.018f, .Layer = 2}, kTangerine)
                .Drape({.Length = 0.42f, .Flare = 0.7f, .Pleats = 0.018f, .Layer = 1, .IsUnderskirt = true},
                       kButter)
                .Drape({.Length = 0.51f, .Flare = 0.62f, .Pleats = 0.018f, .IsUnderskirt = true}, kCherry)
                .Band(kCollar, 0.014f, kCherry)
                .Brooch(Flower(kCherry, kButter), 0.05f);
        default:  // A princess's gown.
            return Frock(print::Stars(kGold), kButter, 0.12f)
                .Drape({.Length = 0.53f, .Flare = 0.7f, .Edge = Scalloped}, Printed(kCream), kGilt)
                .Sleeves(kRose)
                .Band(1.85f, 0.024f, kRose)
                .Band(kCollar, 0.014f, kGilt)
                .Brooch(Gem(kSky), 0.05f);
    }
}

}  // namespace

Garment MakeClothes(int number) {
    return Design(number).Finish();
}

}  // namespace fw::content
