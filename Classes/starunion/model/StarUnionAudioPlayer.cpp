/*
 * Turns short sound names into file paths and plays them while the mode's sound is on. The name of
 * the current music is remembered, so that asking for it again does not restart it.
 */
#include "starunion/model/StarUnionAudioPlayer.h"

#include "app/ResourcePath.h"
#include "starunion/model/StarUnionManager.h"

namespace {

constexpr std::size_t kShortestName = 3;

// The length test drops the empty name that `clearSoundOf` gives for no lines.
bool isPlayable(std::string_view name) {
    return starUnion().isSoundOn && name.size() >= kShortestName;
}

std::string pathOf(std::string_view name) {
    return ResourcePath::makeSoundPath(name) + ".mp3";
}

}  // namespace

StarUnionAudioPlayer* StarUnionAudioPlayer::getSigletonPtr() {
    static StarUnionAudioPlayer player;
    return &player;
}

void StarUnionAudioPlayer::playerEffect(std::string_view name) {
    if (isPlayable(name)) audio::playEffect(pathOf(name));
}

void StarUnionAudioPlayer::playerMusic(std::string_view name, bool loop) {
    if (!isPlayable(name) || name == music_) return;
    if (!music_.empty()) stopMusic();
    music_ = name;
    audio::playMusic(pathOf(name), loop);
}

void StarUnionAudioPlayer::stopMusic() {
    // Without this, `playerMusic` would take the stopped music for playing and refuse to start it
    // again.
    music_.clear();
    audio::stopMusic();
}

void StarUnionAudioPlayer::stopEffect(audio::EffectId effect) {
    if (effect == 0) return audio::stopAllEffects();
    audio::stopEffect(effect);
}
