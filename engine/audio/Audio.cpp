/*
 * Keeps the one mixer and passes calls on to it while an output is open. The volumes, the effect
 * observer and the last effect's number live outside the mixer, so they outlast closing and
 * reopening. Without a mixer, playing still checks that the file exists, numbers the effect and
 * tells the observer, so that the game behaves alike in silence.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/Jobs.h"

namespace engine::audio {
namespace {

std::unique_ptr<Mixer> mixer;
EffectObserver effectObserver;
EffectId lastEffect = 0;
float effectsLevel = 1;
float musicLevel = 1;

void applyVolumes() {
    if (mixer) mixer->setVolumes(effectsLevel, musicLevel);
}

}  // namespace

bool open(Output output) {
    // The old mixer is destroyed before the new one is opened, so the two never exist together.
    close();
    mixer = Mixer::open(output);
    if (!mixer) logInfo("no sound device: the game runs silent");
    // Levels set earlier, even while nothing was open, reach the new mixer here.
    applyVolumes();
    return mixer != nullptr;
}

void close() {
    mixer.reset();
}

void preloadEffect(std::string_view path) {
    if (mixer) {
        mixer->bufferOf(path);
    } else if (!files::exists(path)) {
        reportMissing(path);
    }
}

void preloadEffectsAhead(std::vector<std::string> paths) {
    if (!mixer) {
        for (const std::string& path : paths) preloadEffect(path);
        return;
    }
    // Shared by both halves of the job: `read` fills it and `keep` takes from it.
    const auto sounds = std::make_shared<std::vector<std::optional<DecodedSound>>>();
    // Copies the paths, so it must be made before `keep` moves them away.
    auto read = [paths, sounds](std::stop_token stop) {
        for (auto path = paths.begin(); path != paths.end() && !stop.stop_requested(); ++path)
            sounds->push_back(decode(*path));
    };
    // The samples are of no device: they go to whichever is open by then.
    auto keep = [paths = std::move(paths), sounds] {
        // Sounds are added in the order of the paths, so the indices match even if a stop left the
        // list shorter. The mixer is tested again because it may have been closed meanwhile.
        for (std::size_t i = 0; mixer && i < sounds->size(); ++i) mixer->adopt(paths[i], (*sounds)[i]);
    };
    runJob(std::move(read), std::move(keep));
}

EffectId playEffect(std::string_view path, float pitch) {
    // Comes first so that a missing file is reported even when there is no mixer.
    preloadEffect(path);
    ++lastEffect;
    if (mixer) mixer->playEffect(lastEffect, path, pitch);
    if (effectObserver) effectObserver(path, pitch);
    return lastEffect;
}

void stopEffect(EffectId effect) {
    if (mixer) mixer->stopEffect(effect);
}

void stopAllEffects() {
    if (mixer) mixer->stopAllEffects();
}

void playMusic(std::string_view path, bool loop) {
    preloadEffect(path);
    if (mixer) mixer->playMusic(path, loop);
}

void stopMusic() {
    if (mixer) mixer->stopMusic();
}

void pauseMusic() {
    if (mixer) mixer->setMusicPaused(true);
}

void resumeMusic() {
    if (mixer) mixer->setMusicPaused(false);
}

void pauseOutput() {
    if (mixer) mixer->setDevicePaused(true);
}

void resumeOutput() {
    if (mixer) mixer->setDevicePaused(false);
}

bool isMusicPlaying() {
    return mixer && mixer->isMusicPlaying();
}

void setEffectsVolume(float volume) {
    effectsLevel = volume;
    applyVolumes();
}

float effectsVolume() {
    return effectsLevel;
}

void setMusicVolume(float volume) {
    musicLevel = volume;
    applyVolumes();
}

float musicVolume() {
    return musicLevel;
}

void setEffectObserver(EffectObserver observer) {
    effectObserver = std::move(observer);
}

std::vector<float> renderLoopback(int samples) {
    // In silence the caller still gets as many samples as it asked for, each of them zero.
    return mixer ? mixer->render(samples) : std::vector<float>(samples);
}

}  // namespace engine::audio
