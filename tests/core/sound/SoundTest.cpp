/*
 * Exercises the sound helpers in Common and the SoundManager behind them, which the fixture puts
 * on a node of its own. Effects are known by a running id or by a key, and their sources hang
 * below the manager's node, where SourceCount finds them along with the music. Sounds in space sit
 * on the node they are played for instead, outside the manager's reach.
 */
#include "core/sound/Common.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

constexpr const char* kKey = "Common:button";

class Sounds : public PlainGameTest {
protected:
    std::size_t SourceCount() const { return mPlayer->Node()->GetAllInChildren<AudioSource>().size(); }

    Handle<SoundManager> mPlayer = ToolUtils::CreateSceneNode<SoundManager>();
};

TEST_F(Sounds, IdleSourcesAreReusedAndAllButTwoAreCleanedUpUnlessPaused) {
    for (int id = 1025; id < 1030; ++id) EXPECT_EQ(Common::PlaySoundEffect(kKey), id);
    SoundManager::PauseEffect(1029);
    Run(2.1f);
    EXPECT_EQ(SourceCount(), 4u);  // The music, the pool and the paused one.

    // Ids go on counting although the source is an old one, so a stale id such as 1025 cannot
    // point at the new sound.
    EXPECT_EQ(Common::PlaySoundEffect(kKey), 1030);
    EXPECT_EQ(SourceCount(), 4u);
    EXPECT_FALSE(SoundManager::FindEffect(1025));
    SoundManager::ResumeEffect(1029);
    EXPECT_TRUE(SoundManager::IsPlaying(1029));

    SoundManager::StopAllEffect();
    Step();
    // The music and the two pooled sources are left; the formerly paused one is no longer
    // protected.
    EXPECT_EQ(SourceCount(), 3u);
    EXPECT_FALSE(SoundManager::IsPlaying(1030));
}

TEST_F(Sounds, AKeyStandsForItsLastEffect) {
    const int first = Common::PlaySoundEffect(kKey);
    Common::PlaySoundEffect(kKey);
    Common::PlaySoundEffectOneShot(kKey);
    EXPECT_TRUE(Common::IsPlaySoundEffect(kKey));
    Common::StopSoundEffect(kKey);
    EXPECT_FALSE(Common::IsPlaySoundEffect(kKey));
    // Stopping by key reaches the latest effect and leaves the first one, still known by its id,
    // playing.
    EXPECT_TRUE(Common::IsPlaySoundEffect(first));

    EXPECT_EQ(Common::PlaySoundEffect("Common:close"), SoundManager::kNoEffect);
    EXPECT_TRUE(mLog.Contains("not found SoundEffect key:Common:close"));
}

TEST_F(Sounds, ARefusedPlayDoesNotRestartTheInterval) {
    // The plays fall at 0, 0.5, 0.9, 1.2 and 2.1 seconds. The one at 1.2 sounds because the last
    // accepted play was at 0; counted from the refusal at 0.9 it would be too early. The one at
    // 2.1 is just 0.9 after that.
    for (const auto& [wait, sounds] :
         {std::pair{0.0f, true}, {0.5f, false}, {0.4f, false}, {0.3f, true}, {0.9f, false}}) {
        Run(wait);
        EXPECT_EQ(Common::PlaySoundEffectByInterval(kKey, 1) != SoundManager::kNoEffect, sounds);
    }
}

TEST_F(Sounds, MusicGoesOnWhenAskedForAgainOrWhenTheNextIsMissing) {
    const auto* music = mPlayer->Node()->Get<AudioSource>();
    SoundManager::PlayBackgroundMusic("Audio/camera", 1);
    // The same clip is already running, so this neither restarts it nor takes over the volume of
    // 0.5.
    SoundManager::PlayBackgroundMusic("Audio/camera", 0.5f);
    SoundManager::PlayBackgroundMusic("Audio/none", 0.5f);
    SoundManager::StopAllEffect();
    Run(2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume, 1);
    EXPECT_TRUE(mLog.Contains("Sound2D: not found audio clip Audio/none"));
}

TEST_F(Sounds, MuteSurvivesARestart) {
    SoundManager::SetMute(true);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    RestartEngine();
    // Puts the volume up on purpose, so that the 0 below can only come from the new manager
    // reading the stored mute.
    Audio::SetListenerVolume(1);
    EXPECT_EQ(Common::PlaySoundEffect(kKey), SoundManager::kNoEffect);
    ToolUtils::CreateSceneNode<SoundManager>();
    EXPECT_EQ(Audio::ListenerVolume(), 0);
}

TEST_F(Sounds, ASoundInSpaceBelongsToItsNode) {
    SceneNode* node = SceneNode::Create();
    // An index past the end adds one source and leaves no gap, so the 5 leads to the source found
    // at 1, and the four plays end up with two sources.
    for (const int index : {0, 0, 5, -1}) Common::PlaySoundEffect3D(node, kKey, true, 1, 10, 1, 0, index);
    const auto sources = node->GetAllInChildren<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    SoundManager::StopAllEffect();
    Common::StopSoundEffect3D(node, 1);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->IsPlaying());
}

}  // namespace
}  // namespace fw
