/*
 * Plays voices through OpenAL, either on the sound card or into memory through a loopback device.
 * Follow takes the complete list of voices that should sound now and matches it by serial against
 * the channels: known voices are adjusted, missing ones released and new ones started. A channel
 * keeps its OpenAL source and is used again once its Sound is null; buffers are shared by all
 * voices of a clip. Opening makes the context current, and the other methods rely on that.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// Further voices wait, unheard, for a channel.
constexpr std::size_t kMaxChannels = 64;
/// Longer than the fade that OpenAL gives a stopped source.
constexpr int kFadeOutFrames = 1024;

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// Without a card the system's sound libraries print a page of complaints; our one warning says it all.
ALCdevice* OpenDefaultDeviceQuietly() {
    // The libraries write to the descriptor itself, so the descriptor is redirected, for the whole
    // process, and put back from this copy once the device has been tried.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSoundCard() {
    return Open(OpenDefaultDeviceQuietly(), {});
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                 ALC_FREQUENCY, kAudioSampleRate});
}

// Takes over the device: it is closed here when no context can be made, and otherwise by the
// destructor. A null device ends in the same warning. The 0 added below ends the attribute list,
// so callers leave it out.
std::unique_ptr<SoundDevice> SoundDevice::Open(ALCdevice* device, std::vector<int> attributes) {
    // The headphone filter would colour the music.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        Log::Warning("No sound device: the game runs silent.");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
    // The order matters: OpenAL will not delete a buffer that a source still uses, and a device
    // cannot be closed while it has a context.
    for (const Channel& channel : mChannels) alDeleteSources(1, &channel.Source);
    for (const auto& [clip, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
}

void SoundDevice::Follow(std::span<const Voice> voices) {
    for (Channel& channel : mChannels) {
        if (!channel.Sound) continue;
        const auto voice = std::ranges::find(voices, channel.Serial, &Voice::Serial);
        if (voice != voices.end()) {
            Adjust(channel, *voice);
        } else if (!channel.IsEnding || !IsSounding(channel.Source)) {
            // Reached when a voice was stopped or paused, or has played out. An ending voice that
            // still sounds keeps its channel until a later call.
            Release(channel);
        }
    }
    for (const Voice& voice : voices) {
        // A voice that found no channel is tried again at each call, and then comes in at the
        // position it has reached by that time.
        if (std::ranges::find(mChannels, voice.Serial, &Channel::Serial) == mChannels.end()) Start(voice);
    }
    DropUnusedBuffers();
}

void SoundDevice::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(mDevice);
    } else {
        alcDeviceResumeSOFT(mDevice);
    }
}

void SoundDevice::Render(std::span<float> samples) {
    if (!samples.empty()) alcRenderSamplesSOFT(mDevice, samples.data(), static_cast<int>(samples.size() / 2));
    // With all channels free, the next Follow starts each voice afresh at its own position, so
    // rendering moves nothing on. The fade of the stopped sources goes into the discarded samples;
    // otherwise it would be heard at the start of the next Render.
    for (Channel& channel : mChannels) Release(channel);
    std::array<float, 2 * kFadeOutFrames> discarded;
    alcRenderSamplesSOFT(mDevice, discarded.data(), kFadeOutFrames);
}

SoundDevice::Channel* SoundDevice::FreeChannel() {
    for (Channel& channel : mChannels) {
        if (!channel.Sound) return &channel;
    }
    if (mChannels.size() == kMaxChannels) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    // When OpenAL has no source left to give, the name stays 0, which is not a source.
    if (!alIsSource(source)) return nullptr;
    // Offsets are already in the listener's space, so OpenAL must not apply a listener of its own.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return &mChannels.emplace_back(Channel{source});
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    // The samples are handed to OpenAL only the first time a clip is played.
    const auto [entry, isNew] = mBuffers.try_emplace(clip.Id());
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     clip.Samples().data(), static_cast<ALsizei>(clip.Samples().size_bytes()),
                     clip.SampleRate());
    }
    return entry->second;
}

void SoundDevice::Start(const Voice& voice) {
    Channel* channel = FreeChannel();
    if (!channel) return;
    channel->Sound = voice.Sound;
    channel->Serial = voice.Serial;
    alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.Sound)));
    Adjust(*channel, voice);
    // Set after the buffer, to which the offset refers, and before playing, so that a voice that
    // waited or was paused does not begin at 0.
    alSourcef(channel->Source, AL_SEC_OFFSET, static_cast<float>(voice.Position));
    alSourcePlay(channel->Source);
}

void SoundDevice::Adjust(Channel& channel, const Voice& voice) {
    // Looks one frame ahead with the same sum as AudioSource::Advance: if it reaches the end, the
    // source will drop the voice before the next call, and Follow should let it play out.
    channel.IsEnding = !voice.Loops && voice.Position + Time::kFrame * voice.Pitch >= voice.Sound->Length();
    const ALuint source = channel.Source;
    alSourcef(source, AL_GAIN, voice.Gain);
    alSourcef(source, AL_PITCH, voice.Pitch);
    alSourcei(source, AL_LOOPING, voice.Loops);
    // Stereo clips would not be placed in space by default. A voice without a place goes straight
    // to the speakers instead.
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, voice.From.has_value());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, !voice.From);
    const Place place = voice.From.value_or(Place{});
    // OpenAL's space is right-handed and looks along -z.
    alSource3f(source, AL_POSITION, place.Offset.x, place.Offset.y, -place.Offset.z);
    // OpenAL's default model holds the distance between these two and gives Near / distance: with
    // Near 1, a distance of 4 leaves a quarter. When both are equal, the gain is 1 everywhere.
    alSourcef(source, AL_REFERENCE_DISTANCE, place.Near);
    alSourcef(source, AL_MAX_DISTANCE, place.Far);
}

void SoundDevice::Release(Channel& channel) {
    alSourceStop(channel.Source);
    // A source must be stopped before its buffer can be taken off, and only a detached buffer can
    // be deleted later.
    alSourcei(channel.Source, AL_BUFFER, 0);
    channel = {channel.Source};
}

void SoundDevice::DropUnusedBuffers() {
    std::erase_if(mBuffers, [](const auto& entry) {
        if (detail::Resolve(entry.first)) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

}  // namespace fw
