#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine::audio {

/// A file's samples, interleaved.
struct DecodedSound {
    std::vector<float> samples;
    int channels = 1;
    int rate = 0;
};

/// Nothing if the file is absent, damaged or has more than two channels. Safe on any thread.
std::optional<DecodedSound> decode(std::string_view path);

/// An open OpenAL device with its decoded sounds and its voices.
class Mixer {
public:
    /// Null when the device cannot be opened.
    static std::unique_ptr<Mixer> open(Output output);

    Mixer(ALCdevice* device, ALCcontext* context, Output output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Decodes a file the first time it is asked for; `AL_NONE` when it cannot be.
    ALuint bufferOf(std::string_view path);
    /// Keeps a sound decoded elsewhere, unless the file is known already.
    ALuint adopt(std::string_view path, const std::optional<DecodedSound>& sound);

    void playEffect(EffectId id, std::string_view path, float pitch);
    void stopEffect(EffectId id);
    void stopAllEffects();

    void playMusic(std::string_view path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool isMusicPlaying() const;

    /// A paused device stops mixing, and its thread sleeps.
    void setDevicePaused(bool paused);
    void setVolumes(float effects, float music);
    std::vector<float> render(int samples);

private:
    static constexpr int kVoiceCount = 32;

    struct Voice {
        ALuint source = 0;
        EffectId effect = 0;
    };

    Voice& freeVoice();

    ALCdevice* device_;
    ALCcontext* context_;
    Output output_;
    std::map<std::string, ALuint, std::less<>> buffers_;
    std::array<Voice, kVoiceCount> voices_;
    ALuint music_ = 0;
};

}  // namespace engine::audio
