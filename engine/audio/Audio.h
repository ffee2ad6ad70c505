#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Sound effects and music, named by asset path. For the game thread only.
/// While no output is open everything here works, in silence and without decoding a file.
namespace engine::audio {

enum class Output {
    Speakers,
    /// Nothing is heard; `renderLoopback` returns the mix.
    Loopback,
};

/// False when there is no such device.
bool open(Output output);
void close();

/// Names one playing of an effect; never 0.
using EffectId = unsigned;

void preloadEffect(std::string_view path);
/// Decodes these on a worker, for effects that are not wanted at once. One that is played before it is
/// ready is decoded there and then.
void preloadEffectsAhead(std::vector<std::string> paths);
/// Effects overlap. A pitch of 2 is an octave up and half as long.
EffectId playEffect(std::string_view path, float pitch = 1);
void stopEffect(EffectId effect);
void stopAllEffects();

void playMusic(std::string_view path, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();

/// While the game is out of sight the device is silent and costs no processor time.
void pauseOutput();
void resumeOutput();

/// Volumes run from 0 to 1; more means full.
void setEffectsVolume(float volume);
float effectsVolume();
void setMusicVolume(float volume);
float musicVolume();

/// Is told of every effect played, whether or not an output is open.
using EffectObserver = std::function<void(std::string_view path, float pitch)>;
void setEffectObserver(EffectObserver observer);

inline constexpr int kLoopbackRate = 44100;

/// Mixes the next `samples` of the loopback output, in mono.
std::vector<float> renderLoopback(int samples);

}  // namespace engine::audio
