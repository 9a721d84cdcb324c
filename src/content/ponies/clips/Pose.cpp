/*
 * Turns a motion into an animation clip. A Take samples the motion once per frame, Solve makes
 * joint positions and rotations of each sample, and ClipOf hands them to the clip as curves by
 * joint name. Hair, tail and ears are worked out from earlier samples, which is why the whole
 * motion is sampled before the first frame is solved.
 */
#include "content/ponies/clips/Pose.h"

#include "content/ponies/Figure.h"
#include "engine/scene/Time.h"

namespace fw::content::pony {
namespace {

// Positions and rotations are relative to the parent joint.
struct Frame {
    std::array<Vector3, kJointCount> Positions;
    std::array<Quaternion, kJointCount> Rotations;
};

/// The motion sampled frame by frame, so that the past can be looked up.
class Take {
public:
    // Holds one pose more than there are frames, so that both ends are included. The length must
    // come to at least one frame, because progress is divided by the count.
    Take(const Motion& motion, float seconds, WrapMode wrap)
        : mFrames(static_cast<int>(std::lround(seconds / Time::kFrame))), mLoops(wrap == WrapMode::Loop) {
        for (int frame = 0; frame <= mFrames; ++frame)
            mPoses.push_back(motion(static_cast<float>(frame) / mFrames));
    }

    int Frames() const { return mFrames; }
    const Pose& At(int frame) const {
        // In a loop of 30 frames, frame -3 reads frame 27; a clip that plays once holds its first
        // pose instead. The wrap is done once only, and the tail looks back 17 frames, so a loop
        // must not be shorter than that.
        return mPoses[mLoops && frame < 0 ? frame + mFrames : std::clamp(frame, 0, mFrames)];
    }
    /// How far the body has risen over the few frames before this one.
    float RiseAt(int frame) const { return At(frame).Shift.y - At(frame - 5).Shift.y; }

private:
    int mFrames;
    bool mLoops;
    std::vector<Pose> mPoses;
};

/// Bends the leg so that its hoof is where the pose wants it. A soft toy's leg gives a little in length,
/// which keeps the knee from snapping straight and the hoof from falling short.
void Reach(Frame& frame, int leg, const HoofPose& hoof, const Vector3& trunkAt, const Quaternion& trunkTurn) {
    constexpr float kThigh = kThighHeight - kKneeHeight;
    constexpr float kShin = kKneeHeight - kAnkleHeight;
    constexpr float kGive = 0.14f;

    const Vector3 wanted = RestOf(HoofOf(leg)) + hoof.Offset;
    // Where the hoof would be if it were fixed to its part of the trunk.
    const Vector3 carried = trunkAt + trunkTurn * (wanted - RestOf(IsFront(leg) ? kBody : kHips));
    const Quaternion sole = Slerp(kNoRotation, trunkTurn, hoof.Carried) * FromEuler(hoof.Curl, 0, 0);
    Vector3 ankle = Mix(wanted, carried, hoof.Carried);
    const float upright = (sole * kUp).y;
    // A tilted sole is lowest at its edge. The ankle must therefore stay above its own height
    // times the cosine of the tilt, plus the radius times the sine, or the hoof would sink into
    // the ground.
    const float rim = LegRadius(0) * 0.85f * std::sqrt(std::max(1 - upright * upright, 0.0f));
    ankle.y = std::max(ankle.y, kAnkleHeight * upright + rim);

    const Quaternion toTrunk = glm::inverse(trunkTurn);
    // From the top of the thigh to the ankle, as the trunk sees it. It must not be zero, as it is
    // divided by its length below.
    const Vector3 span = toTrunk * (ankle - trunkAt) - LocalRestOf(ThighOf(leg));
    const float length = glm::length(span), share = length / (kThigh + kShin);
    // Shortens a folded leg down to 0.86 at the least, and keeps the bones longer than the span
    // until it is fully stretched. A share of 0.9 gives about 0.93, which leaves the knee bent;
    // 1.1 gives 1.1, a straight leg that still arrives.
    const float stretch = share >= 1 ? share : 1 - kGive * (1 - std::exp((share - 1) / kGive));
    const float thigh = kThigh * stretch, shin = kShin * stretch;
    // By the law of cosines, how far along the span the knee lies; what is left of the thigh's
    // length pushes it out sideways.
    const float along = (length * length + thigh * thigh - shin * shin) / (2 * length);
    const Vector3 heading = span / length;
    // Front knees bend forwards and hind ones backwards.
    const Vector3 outwards = Normalized(glm::cross(heading, kRight)) * (IsFront(leg) ? 1.0f : -1.0f);
    const Vector3 knee =
        heading * along + outwards * std::sqrt(std::max(thigh * thigh - along * along, 0.0f));

    const Quaternion thighTurn = FromToRotation(-kUp, knee), shinTurn = FromToRotation(-kUp, span - knee);
    // Each turn is stripped of its parent's, in the order thigh, shin, hoof, since the joints are
    // chained.
    frame.Rotations[ThighOf(leg)] = thighTurn;
    frame.Rotations[ShinOf(leg)] = glm::inverse(thighTurn) * shinTurn;
    frame.Rotations[HoofOf(leg)] = glm::inverse(shinTurn) * toTrunk * sole;
    // The bones lengthen by moving the joint at their far end, so both positions must hold their
    // rest values before this.
    frame.Positions[ShinOf(leg)] *= stretch;
    frame.Positions[HoofOf(leg)] *= stretch;
}

void FollowThrough(Frame& frame, const Take& take, int now) {
    const Pose& pose = take.At(now);
    // Leaves out the body's turn about the upright axis, or the full spin of Twirl would whip the
    // mane round.
    const auto lean = [&](int when) { return take.At(when).Head + take.At(when).Turn * Vector3(1, 0, 1); };
    // A rise of 0.02 gives 6.4 degrees; the limit keeps a leap from throwing the hair too far.
    const auto flop = [&](int when, float most) { return Clamp(take.RiseAt(when) * 320, -most, most); };

    const Vector3 behind = (lean(now - 6) - lean(now)) * 0.5f;
    // The 0.55 matches the head's share of the turn in Solve.
    frame.Rotations[kMane] = FromEuler(behind - pose.Head * 0.55f + Vector3(-flop(now - 3, 9), 0, 0));
    frame.Rotations[kForelock] =
        FromEuler(Clamp(flop(now - 2, 7) * 0.6f, -5, 1), behind.y * 0.4f, behind.z * 0.4f);

    // The links look 2, 7 and 12 frames back, so a wag travels down the tail. They divide the lift
    // into 0.6, 0.2 and 0.2.
    for (int link = 0; link < 3; ++link) {
        const int then = now - 2 - link * 5;
        const Vector2 tail = take.At(then).Tail;
        const float level = link == 0 ? -0.6f * (pose.Turn.x + pose.Hips.x) : 0;
        const float swing = link == 0 ? 0.7f : 0.45f;
        frame.Rotations[kTail + link] =
            FromEuler(tail.x * (link == 0 ? 0.6f : 0.2f) + level - flop(then, 10),
                      link == 0 ? tail.y * swing : 0, link == 0 ? 0 : -tail.y * swing);
    }
    for (int ear = 0; ear < 2; ++ear) {
        const float droop = pose.EarDroop[ear] + flop(now - 2, 12) / 60;
        frame.Rotations[kLeftEar + ear] = EarTurn(ear, droop);
    }
}

/// Keeps a skirt hanging straight when the pony rears or sits, and gathers it where it meets the ground.
void HangSkirt(Frame& frame, const Pose& pose, const Vector3& hipsAt, const Quaternion& hipsTurn) {
    constexpr float kClearance = 0.025f;
    // In the air the hind legs go with the body, and so must the cloth that covers them.
    const float grounded = 1 - pose.Hooves[kHindLeft].Carried;
    // Turns back only a raised nose, by 44 degrees when sitting; a dip gives 0 and the cloth goes
    // with the body.
    frame.Rotations[kHem] = FromEuler(std::max(-pose.Turn.x - pose.Hips.x, 0.0f) * grounded, 0, 0);
    const float hem = (hipsAt + hipsTurn * LocalRestOf(kHem)).y - RestOf(kHem).y + kHemHeight;
    // A hem at 0.01 is raised by 0.015. The lift is upright in the world, so it is turned into the
    // space of the hips.
    frame.Positions[kHem] += glm::inverse(hipsTurn) * (kUp * std::max(kClearance - hem, 0.0f));
}

Frame Solve(const Take& take, int now) {
    const Pose& pose = take.At(now);
    Frame frame;
    // Rest positions come first, as the steps below add to them or scale them. Body and hips must
    // be set before the skirt and the legs, which are placed from them.
    for (int joint = 0; joint < kJointCount; ++joint) frame.Positions[joint] = LocalRestOf(joint);
    frame.Positions[kBody] += pose.Shift;
    frame.Rotations[kBody] = FromEuler(pose.Turn);
    frame.Rotations[kHips] = FromEuler(pose.Hips);
    frame.Rotations[kNeck] = FromEuler(pose.Head * 0.45f);
    frame.Rotations[kHead] = FromEuler(pose.Head * 0.55f);
    FollowThrough(frame, take, now);

    const Quaternion& body = frame.Rotations[kBody];
    const Vector3 hipsAt = frame.Positions[kBody] + body * frame.Positions[kHips];
    const Quaternion hips = body * frame.Rotations[kHips];
    HangSkirt(frame, pose, hipsAt, hips);
    for (int leg = 0; leg < kLegCount; ++leg) {
        Reach(frame, leg, pose.Hooves[leg], IsFront(leg) ? frame.Positions[kBody] : hipsAt,
              IsFront(leg) ? body : hips);
    }
    return frame;
}

}  // namespace

Ref<AnimationClip> ClipOf(const Motion& motion, float seconds, WrapMode wrap) {
    const Take take(motion, seconds, wrap);
    std::vector<Frame> frames;
    for (int frame = 0; frame <= take.Frames(); ++frame) frames.push_back(Solve(take, frame));
    // The samplers refer to locals of this function, so the clip has to read them before it
    // returns.
    const auto frameAt = [&](float time) {
        return static_cast<int>(std::lround(Clamp01(time / seconds) * take.Frames()));
    };

    auto clip = MakeRef<AnimationClip>(seconds, wrap);
    for (int joint = 0; joint < kJointCount; ++joint) {
        if (joint == kTailSwing) continue;
        const std::string name(NameOf(joint));
        clip->Rotation(name, [&](float time) { return frames[frameAt(time)].Rotations[joint]; });
        // Only joints that Solve moves get a position. Leg joints come in threes, and the thigh,
        // first of each, just turns.
        if (joint == kBody || joint == kHem || (joint > kFirstThigh && (joint - kFirstThigh) % 3 != 0))
            clip->Position(name, [&](float time) { return frames[frameAt(time)].Positions[joint]; });
    }
    // Not a place: x, y and z carry joy, sorrow and mouth to WornFace, which reads them from this
    // node.
    clip->Position(std::string(kMoodNode), [&](float time) {
        const Pose& pose = take.At(frameAt(time));
        return Vector3(pose.Joy, pose.Sorrow, pose.Mouth);
    });
    clip->Scale(std::string(kShadowNode), [&](float time) { return Vector3(take.At(frameAt(time)).Shadow); });
    return clip;
}

float Wave(float progress, float times, float late) {
    // A whole number of rounds ends where it began, as a loop needs.
    return std::sin((progress * times - late) * kTau);
}

float Hold(float progress, float start, float risen, float falling, float end) {
    return SmoothStep(start, risen, progress) * (1 - SmoothStep(falling, end, progress));
}

float Hop(float progress, float start, float end) {
    const float along = InverseLerp(start, end, progress);
    // A quarter of the way along it is 0.75, and 1 in the middle.
    return 4 * along * (1 - along);
}

}  // namespace fw::content::pony
