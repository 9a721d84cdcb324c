#pragma once

#include "content/dresses/Garment.h"

namespace fw::content {

enum class Hem { Straight, Scalloped, Pointed };

/// How far a hem of that kind falls short, from 0 to 1, at a place counted in waves.
float HemNotch(Hem hem, float waves);

/// Cloth that lies over the back and the rump and hangs down from there.
struct DrapeCut {
    /// The station of its front edge.
    float From = 1.8f;
    /// From the spine to the hem; at 0.3 it begins to hang free.
    float Length = 0.45f;
    /// The share of that length that it has at its front edge.
    float FrontLength = 0.9f;
    /// How far it stands out for each unit that it hangs.
    float Flare = 0.5f;
    float Pleats = 0.012f;
    Hem Edge = Hem::Straight;
    /// Each layer lies over the ones below it.
    int Layer = 0;
    /// Leaves out what a shorter layer over it would hide.
    bool IsUnderskirt = false;
};

/// A patch with rounded corners.
struct PatchCut {
    float From = 1;
    float To = 2.2f;
    /// Degrees round the trunk: its middle, and how far it reaches to either side.
    float Around = 0;
    float Reach = 80;
    int Layer = 0;
};

/// Makes clothes on the pony's trunk. Places are stations and degrees from the spine; see Figure.h.
class Tailor {
public:
    /// `repeat` is the size of one square of the print on the pony.
    explicit Tailor(Print print = {}, float repeat = 0.14f);

    /// Close-fitting, all the way round.
    Tailor& Wrap(float from, float to, const Fabric& fabric);
    Tailor& Drape(const DrapeCut& cut, const Fabric& fabric, const std::optional<Fabric>& border = {});
    Tailor& Patch(const PatchCut& cut, const Fabric& fabric, const Fabric& piping);
    /// A padded ring.
    Tailor& Band(float station, float thickness, const Fabric& fabric);
    /// A ring of gathered cloth: at a `lean` of 0 it stands out, at 1 it lies towards the tail.
    Tailor& Ruffle(float station, float width, float lean, Hem edge, const Fabric& fabric);
    /// Puffs over the tops of the front legs.
    Tailor& Sleeves(const Fabric& fabric);
    /// A ribbon that hangs from the throat, `aside` degrees off the middle of the chest.
    Tailor& Streamer(float aside, float width, const Fabric& fabric);

    Tailor& Pin(const MeshData& ornament, float size, float station, float around, float lift = 0.028f);
    Tailor& PinPair(const MeshData& ornament, float size, float station, float around, float lift = 0.028f);
    /// On the middle of the chest, below the collar.
    Tailor& Brooch(const MeshData& ornament, float size);
    /// Spread evenly across the front of the neck.
    Tailor& Necklace(const MeshData& ornament, float size, int count);
    Tailor& Buttons(const Fabric& fabric);
    /// A row that stands along the spine.
    Tailor& Crest(const MeshData& ornament, float size);

    Garment Finish();

private:
    /// Fits closely round the tops of one pair of legs, given by its right leg.
    void AddShortLegs(int leg, const Fabric& fabric);

    /// Pipes the hole that the tail comes through.
    void AddTailHole();

    Garment mGarment;
    float mRepeat;
    /// The first vertex of each piece of skirt, and the one after its last.
    std::vector<std::pair<std::size_t, std::size_t>> mSkirts;
    /// The piping and the lift of the outermost cloth over the root of the tail.
    std::optional<Fabric> mTailPiping;
    float mTailLift = 0;
};

/// Where collars sit.
inline constexpr float kCollar = 2.84f;

}  // namespace fw::content
