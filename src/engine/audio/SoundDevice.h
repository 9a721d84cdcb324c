#pragma once

#include <AL/alc.h>

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vectors.h"

namespace fw {

/// An OpenAL device that is told, frame by frame, what should be sounding. Private to the audio folder.
class SoundDevice {
public:
    struct Place {
        /// In the listener's space.
        Vector3 Offset;
        float Near = 1;
        float Far = 1;
    };

    struct Voice {
        std::uint64_t Serial = 0;
        Ref<AudioClip> Sound;
        /// Seconds into the clip.
        double Position = 0;
        float Gain = 1;
        float Pitch = 1;
        bool Loops = false;
        std::optional<Place> From;
    };

    /// Null, with a warning, when it cannot be had.
    static std::unique_ptr<SoundDevice> OpenSoundCard();
    static std::unique_ptr<SoundDevice> OpenLoopback();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Starts the voices that are new, adjusts those it knows and ends the rest.
    void Follow(std::span<const Voice> voices);
    void SetSuspended(bool suspended);
    /// For the loopback device: fills in stereo samples, and then forgets the voices.
    void Render(std::span<float> samples);

private:
    struct Channel {
        unsigned Source = 0;
        /// Null while the channel is free.
        Ref<AudioClip> Sound = {};
        std::uint64_t Serial = 0;
        /// The voice is about to end by itself. The card runs a little behind, and may play it out.
        bool IsEnding = false;
    };

    SoundDevice(ALCdevice* device, ALCcontext* context) : mDevice(device), mContext(context) {}

    static std::unique_ptr<SoundDevice> Open(ALCdevice* device, std::vector<int> attributes);
    Channel* FreeChannel();
    unsigned BufferOf(const AudioClip& clip);
    void Start(const Voice& voice);
    static void Adjust(Channel& channel, const Voice& voice);
    static void Release(Channel& channel);
    void DropUnusedBuffers();

    ALCdevice* mDevice;
    ALCcontext* mContext;
    std::vector<Channel> mChannels;
    /// By clip.
    std::map<ObjectId, unsigned> mBuffers;
};

}  // namespace fw
