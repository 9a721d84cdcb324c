#pragma once

#include "content/kit/Architecture.h"
#include "content/kit/Scenery.h"

namespace fw::content::runner {

inline constexpr float kLeft = -1;
inline constexpr float kRightSide = 1;

struct Paving {
    /// The road is a chequer of these two.
    Color Light;
    Color Dark;
    Color Kerb;
    /// Slabs along a stretch, and across each lane.
    int Rows = 22;
    int Columns = 1;
};

/// One stretch of the track while it is laid out, in the kit's units (a pony is 1 tall). Things are placed by
/// side, by their distance out from the road's edge and by the share of the way along, from 0 to 1.
class Stretch {
public:
    /// Tells the stretches of one world apart.
    const int Variant;

    explicit Stretch(int variant) : Variant(variant) {}

    static float Length();

    void Pave(const Paving& paving);
    /// Level ground on both sides between two distances, in bands of the two colours.
    void Lay(const Color& light, const Color& dark, float from = 0, float to = kHorizon);
    /// The same of water, on one side.
    void Flood(float side, float from, float to = kHorizon);

    /// Turned towards the road and the runner.
    void Put(const kit::Shape& thing, float side, float out, float along, float scale = 1,
             float towardsRoad = 30);
    /// `count` of them evenly along both sides.
    void Line(const kit::Shape& thing, float out, int count, float scale = 1, float towardsRoad = 0);
    /// A fence or wall that is modelled along x, laid end to end along both sides.
    void Edge(const std::function<kit::Shape(float length)>& piece, float out, int pieces);
    /// `count` on each side.
    void Scatter(const std::vector<kit::Shape>& kinds, int count, float from, float to, float scale = 1);
    /// Mounds that close the view to both sides.
    void Hills(const Color& near, const Color& far);
    /// Lies where it is put, without a shadow.
    void Decorate(const kit::Shape& thing) { mGround += thing; }
    static Vector3 Spot(float side, float out, float along);

    kit::Shape Solid() const { return mGround + mPlanting.Merged(); }
    const kit::Shape& Shadows() const { return mPlanting.Shadows(); }
    const kit::Shape& Water() const { return mWater; }

private:
    static constexpr float kHorizon = 90;

    kit::Planting mPlanting;
    kit::Shape mGround;
    kit::Shape mWater;
};

void CountryLane(Stretch& stretch);
void PrettyTown(Stretch& stretch);
void CastleWalls(Stretch& stretch);
void CandyLand(Stretch& stretch);
void SnowyWoods(Stretch& stretch);
void Seaside(Stretch& stretch);

}  // namespace fw::content::runner
