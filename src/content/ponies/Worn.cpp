/*
 * Gives a worn part its mesh and material when it wakes, and passes a face its mood and blink each
 * time it is submitted.
 */
#include "content/ponies/Worn.h"

#include "content/kit/sculpt/Rounding.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw::content::pony {
namespace {

/// 1 while the eyes are shut. Every round has one blink, and later a quick pair.
float BlinkAt(double seconds, int number) {
    constexpr float kHalfBlink = 0.09f;
    const double round = 7.3 + 0.37 * number;
    const float moment = static_cast<float>(std::fmod(seconds + 2.9 * number, round));
    float shut = 0;
    // The lids move within 0.09 seconds of a blink, and the factor 1.4 cuts off the peak, so they
    // stay fully shut for about 0.05 seconds.
    for (float blink : {2.2f, 6.1f, 6.38f})
        shut = std::max(shut, Clamp01(1.4f * (1 - std::abs(moment - blink) / kHalfBlink)));
    return shut;
}

}  // namespace

void Worn::Awake() {
    mLook = Source();
    const bool isCloseUp = Node()->GetInParents<CloseUp>();
    if (isCloseUp && !mLook->FineGeometry) {
        // Kept in the look, so that another close-up of the same look reuses it.
        mLook->FineGeometry = MakeRef<Mesh>(kit::sculpt::Rounded(mLook->Geometry->Data()));
        mLook->FineGeometry->BindPoses = mLook->Geometry->BindPoses;
    }
    SetMesh(isCloseUp ? mLook->FineGeometry : mLook->Geometry);
    SetMaterial(mLook->Surface);
}

void WornFace::Submit(DrawList& list) {
    OwnMaterial()->SetVector("_Mood", {Mood->LocalPosition(), BlinkAt(Time::Real(), Number)});
    Worn::Submit(list);
}

}  // namespace fw::content::pony
