/*
 * Plays generated sine tones through a single source and judges them by the peaks of mixed samples
 * or by whether the source still reports playing. The fixture gives each test a stopped source
 * with a one-second clip. Nothing is measured in the background: each call to Peaks pulls the next
 * twentieth of a second out of the mixer, so the order of the calls decides which stretch of sound
 * is judged. Tests on duration advance engine frames with Run instead.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

/// A 441 Hz tone that is silent until `silentFor`.
Ref<AudioClip> Tone(float seconds, float silentFor = 0) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kAudioSampleRate));
    // The index starts after the silent part, whose samples keep the zero that the vector gave
    // them. The wave repeats after 100 samples, so the modulo keeps the sine's argument small
    // however long the clip is.
    for (auto i = static_cast<std::size_t>(silentFor * kAudioSampleRate); i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(kTau * static_cast<float>(i % 100) / 100);
    return MakeRef<AudioClip>(samples);
}

/// The peaks of the left (x) and right (y) side over the next twentieth of a second.
Vector2 Peaks() {
    const std::vector<float> samples = Audio::Mix(kAudioSampleRate / 20);
    Vector2 peaks;
    // Left and right samples alternate, so the index moves by two and the pair fills one vector.
    for (std::size_t i = 0; i < samples.size(); i += 2)
        peaks = glm::max(peaks, glm::abs(Vector2(samples[i], samples[i + 1])));
    return peaks;
}

class Sound : public EngineTest {
protected:
    Sound() { mSource->SetClip(Tone(1)); }

    AudioSource* mSource = SceneNode::Create("Bell")->Add<AudioSource>();
};

TEST_F(Sound, IsHeardAtItsVolumeAndNotWhenMuted) {
    EXPECT_EQ(Peaks().x, 0);
    mSource->Play();
    const Vector2 full = Peaks();
    EXPECT_GT(full.x, 0.2f);
    EXPECT_NEAR(full.x, full.y, 1e-3f);

    mSource->Volume = 0.5f;
    EXPECT_NEAR(Peaks().x, full.x / 2, 0.01f);
    mSource->Mute = true;
    EXPECT_LT(Peaks().x, 1e-4f);
    mSource->Mute = false;
    Audio::SetListenerVolume(0);
    EXPECT_LT(Peaks().x, 1e-4f);
    EXPECT_TRUE(mSource->IsPlaying());
}

TEST_F(Sound, PlaysForItsLengthInRealFrames) {
    struct Case {
        float Delay, Pitch, Seconds;
    };
    Time::SetScale(0);
    // Scale 0 stands for a stopped game, in which sound must still run out in real time. A delay
    // adds to the length (0.5 + 1 = 1.5) and pitch 2 halves it (1 / 2 = 0.5); each case is looked
    // at 0.05 s before and after its end.
    for (const Case& each : {Case{0, 1, 1}, Case{0.5f, 1, 1.5f}, Case{0, 2, 0.5f}}) {
        SCOPED_TRACE(each.Seconds);
        mSource->Pitch = each.Pitch;
        mSource->PlayAfter(each.Delay);
        EXPECT_EQ(Peaks().x > 0, each.Delay == 0);
        Run(each.Seconds - 0.05f);
        EXPECT_TRUE(mSource->IsPlaying());
        Run(0.1f);
        EXPECT_FALSE(mSource->IsPlaying());
    }
}

TEST_F(Sound, APausedLoopGoesOnWhereItWas) {
    mSource->SetClip(Tone(1, 0.5f));
    mSource->Loop = true;
    mSource->Play();
    // After 2.2 s a one-second loop stands near 0.2, in its silent half; 0.4 s more brings it near
    // 0.6, in the tone. Had the 0.6 s of pause counted, it would resume near 0.2 again and be
    // silent.
    Run(2.2f);
    EXPECT_LT(Peaks().x, 1e-4f);
    Run(0.4f);
    mSource->Pause();
    Run(0.6f);
    EXPECT_FALSE(mSource->IsPlaying());
    EXPECT_EQ(Peaks().x, 0);
    mSource->Play();
    EXPECT_GT(Peaks().x, 0.2f);
}

TEST_F(Sound, AOneShotAddsToTheClipAndNeverLoops) {
    mSource->Loop = true;
    mSource->Play();
    const float alone = Peaks().x;
    mSource->PlayOneShot(Tone(0.2f), 0.5f);
    // Both tones have one shape and frequency, so their peaks add: 1 from the clip and 0.5 from
    // the shot.
    EXPECT_NEAR(Peaks().x, alone * 1.5f, 0.02f);
    Run(0.5f);
    EXPECT_NEAR(Peaks().x, alone, 0.02f);
}

TEST_F(Sound, FallsSilentWithItsSourceAndMayStartOnWaking) {
    mSource->PlaysOnWake = true;
    mSource->Play();
    mSource->SetEnabled(false);
    // This call reaches a disabled source and must stay inaudible; the sound after enabling is
    // owed to PlaysOnWake.
    mSource->Play();
    EXPECT_EQ(Peaks().x, 0);
    mSource->SetEnabled(true);
    EXPECT_GT(Peaks().x, 0.2f);
    mSource->Node()->DestroyNow();
    EXPECT_EQ(Peaks().x, 0);
}

TEST_F(Sound, APlacedSourceComesFromItsSideAndFadesWithDistance) {
    SceneNode* ears = SceneNode::Create("Ears");
    ears->Add<AudioListener>();
    ears->SetPosition({6000, 0, 0});
    mSource->Is3D = true;
    mSource->Node()->SetPosition({6002, 0, 0});
    mSource->Play();
    const Vector2 near = Peaks();
    EXPECT_GT(near.y, near.x * 2);

    ears->SetEuler({0, 180, 0});
    mSource->Node()->SetPosition({6008, 0, 0});
    // Turning round puts the source on the left, and going from distance 2 to 8 leaves a quarter
    // of the peak.
    EXPECT_NEAR(Peaks().x, near.y / 4, 0.01f);

    mSource->FallsEvenly = true;
    mSource->FarDistance = 29;
    // An even fall from full at distance 1 to nothing at 29 leaves (29 - 8) / (29 - 1) = 0.75. The
    // earlier peak was taken at distance 2, where half was left, hence the doubling.
    EXPECT_NEAR(Peaks().x, near.y * 2 * 0.75f, 0.01f);
}

TEST_F(Sound, WithoutACardThereIsOneWarningAndTimeStillPasses) {
    // OpenAL Soft picks its backend from this variable when sound opens, so it must be set before
    // the reopening below.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    Audio::Close();
    Audio::Open(false);
    mSource->Play();
    Run(0.5f);
    EXPECT_TRUE(mSource->IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(mSource->IsPlaying());
    EXPECT_EQ(mLog.Count("No sound device"), 1);
}

}  // namespace
}  // namespace fw
