/*
 * Decodes sound files to float samples, keeps them as OpenAL buffers cached by path, and plays
 * them on a fixed set of effect voices and one music source. Decoding touches no OpenAL state, so
 * a worker can do it and have the result adopted later, while asking for an unknown path decodes
 * it on the spot. A path that fails is cached as `AL_NONE`, so it is neither decoded nor reported
 * again. The constructor makes the context current, and the source and buffer calls rely on that.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

// Pairs of attribute and value, ended by the zero. `render` relies on mono floats: one vector
// element is one sample frame.
constexpr std::array<ALCint, 7> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_MONO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                kLoopbackRate,
                                                0};

/// Reads to the end rather than trusting the header's length, which a damaged file may overstate.
std::vector<float> samplesOf(SNDFILE* file) {
    std::vector<float> samples;
    std::array<float, 4096> chunk{};
    // The read counts single floats, not frames, and the chunk must hold whole frames: 4096
    // divides by one or two channels. A negative count becomes zero and ends the loop.
    while (const sf_count_t count =
               std::max<sf_count_t>(0, sf_read_float(file, chunk.data(), chunk.size()))) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + count);
    }
    return samples;
}

/// `AL_NONE` for samples that the device refuses, such as those of a rate it cannot play.
ALuint bufferWith(const DecodedSound& sound) {
    ALuint buffer = AL_NONE;
    // Clears any earlier error, so that the check below answers for this buffer alone.
    alGetError();
    alGenBuffers(1, &buffer);
    // The size is in bytes: 1000 floats are passed as 4000.
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 sound.samples.data(), static_cast<ALsizei>(sound.samples.size() * sizeof(float)),
                 sound.rate);
    if (alGetError() == AL_NO_ERROR) return buffer;
    alDeleteBuffers(1, &buffer);
    return AL_NONE;
}

ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// The source must stop first, since OpenAL refuses to change the buffer of one that is playing or
// paused. With `AL_NONE` the source is emptied and stays silent.
void start(ALuint source, ALuint buffer) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
}

std::optional<DecodedSound> decodeWhole(std::string_view path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open(files::fullPath(path).c_str(), SFM_READ, &info), sf_close);
    // This also keeps a channel count of zero out of the remainder below.
    if (!file || info.channels < 1 || info.channels > 2) return std::nullopt;
    std::vector<float> samples = samplesOf(file.get());
    // A file cut inside a frame plays its whole frames: the device takes no part of one.
    samples.resize(samples.size() - samples.size() % info.channels);
    if (samples.empty()) return std::nullopt;
    return DecodedSound{std::move(samples), info.channels, info.samplerate};
}

}  // namespace

std::optional<DecodedSound> decode(std::string_view path) {
    // On a worker as on the game thread, a sound for which memory runs short is one that does not load.
    try {
        return decodeWhole(path);
    } catch (const std::bad_alloc&) {
        logError("not enough memory to load the sound {}", path);
        return std::nullopt;
    }
}

std::unique_ptr<Mixer> Mixer::open(Output output) {
    const bool loopback = output == Output::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat.data() : nullptr);
    if (context) return std::make_unique<Mixer>(device, context, output);
    // No mixer owns the device yet, so it has to be closed here.
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, Output output)
    : device_(device), context_(context), output_(output) {
    // Sources are created in the current context, so this comes before them.
    alcMakeContextCurrent(context_);
    for (Voice& voice : voices_) alGenSources(1, &voice.source);
    alGenSources(1, &music_);
}

Mixer::~Mixer() {
    // Sources go before buffers, because OpenAL does not delete a buffer that a source still uses.
    // Cached `AL_NONE` entries do no harm, as deleting name zero does nothing. The context is
    // released before it is destroyed, and the device closes last.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    alDeleteSources(1, &music_);
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint Mixer::bufferOf(std::string_view path) {
    if (const auto known = buffers_.find(path); known != buffers_.end()) return known->second;
    return adopt(path, decode(path));
}

ALuint Mixer::adopt(std::string_view path, const std::optional<DecodedSound>& sound) {
    // The file may have been loaded while a worker was decoding it. The first buffer stays, since
    // a source may be playing it.
    if (const auto known = buffers_.find(path); known != buffers_.end()) return known->second;
    const ALuint buffer = sound ? bufferWith(*sound) : AL_NONE;
    if (buffer == AL_NONE) reportMissing(path);
    buffers_.emplace(path, buffer);
    return buffer;
}

/// With every voice busy the oldest effect gives way.
Mixer::Voice& Mixer::freeVoice() {
    const auto idle =
        std::ranges::find_if(voices_, [](Voice voice) { return stateOf(voice.source) != AL_PLAYING; });
    // The lowest id counts as the oldest, so ids must rise with time: if 40 to 71 fill the 32
    // voices, 40 is cut off.
    return idle != voices_.end() ? *idle : *std::ranges::min_element(voices_, {}, &Voice::effect);
}

void Mixer::playEffect(EffectId id, std::string_view path, float pitch) {
    const ALuint buffer = bufferOf(path);
    // Leaves before a voice is chosen, so a missing sound never cuts off another.
    if (buffer == AL_NONE) return;
    Voice& voice = freeVoice();
    voice.effect = id;
    alSourcef(voice.source, AL_PITCH, pitch);
    start(voice.source, buffer);
}

void Mixer::stopEffect(EffectId id) {
    // A voice keeps its id after the sound ends, until it is reused. An effect that has lost its
    // voice is not found, and its successor plays on.
    const auto voice = std::ranges::find(voices_, id, &Voice::effect);
    if (voice != voices_.end()) alSourceStop(voice->source);
}

void Mixer::stopAllEffects() {
    for (const Voice& voice : voices_) alSourceStop(voice.source);
}

void Mixer::playMusic(std::string_view path, bool loop) {
    alSourcei(music_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // A missing track still stops the one before it, as `start` then gets `AL_NONE`.
    start(music_, bufferOf(path));
}

void Mixer::stopMusic() {
    alSourceStop(music_);
}

void Mixer::setDevicePaused(bool paused) {
    // A loopback device mixes only when `render` asks, so it has no playback to pause.
    if (output_ == Output::Loopback) return;
    if (paused) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

void Mixer::setMusicPaused(bool paused) {
    if (paused) {
        alSourcePause(music_);
    } else if (stateOf(music_) == AL_PAUSED) {
        // Playing a source that already plays would restart it, hence the check for a paused one.
        alSourcePlay(music_);
    }
}

bool Mixer::isMusicPlaying() const {
    return stateOf(music_) == AL_PLAYING;
}

void Mixer::setVolumes(float effects, float music) {
    for (const Voice& voice : voices_) alSourcef(voice.source, AL_GAIN, std::clamp(effects, 0.0F, 1.0F));
    alSourcef(music_, AL_GAIN, std::clamp(music, 0.0F, 1.0F));
}

std::vector<float> Mixer::render(int samples) {
    std::vector<float> mix(samples);
    // For any other output the result is silence of the requested length.
    if (output_ == Output::Loopback) alcRenderSamplesSOFT(device_, mix.data(), samples);
    return mix;
}

}  // namespace engine::audio
