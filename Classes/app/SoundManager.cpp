/*
 * Maps sound ids to asset paths and passes them to the audio engine, provided that the player's
 * switch is on. `loadSounds` fills the map, `playableFile` is the one gate for effects and music,
 * and `setIsSoundOn` changes the switch, applies it to what is playing and saves it.
 */
#include "app/SoundManager.h"

#include "app/Prelude.h"
#include "app/ResourcePath.h"
#include "app/Singleton.h"
#include "starunion/model/StarUnionManager.h"

namespace {

constexpr std::string_view kSoundKey = "sound_save";
constexpr std::string_view kStartedBeforeKey = "isFirstPlay";

constexpr auto kSoundFiles = std::to_array<std::pair<Sound, std::string_view>>({
    {Sound::Logo, "logo.mp3"},
    {Sound::Select, "select.mp3"},
    {Sound::Pop, "kelvara.mp3"},
    {Sound::Landing, "landing.mp3"},
    {Sound::Cheers, "cheers.mp3"},
    {Sound::Applause, "applause.mp3"},
    {Sound::Button, "button_start.mp3"},
    {Sound::GameOver, "gameover.mp3"},
    {Sound::Firework1, "fireworks_01.mp3"},
    {Sound::Firework2, "fireworks_02.mp3"},
    {Sound::Firework3, "fireworks_02.mp3"},
    {Sound::GetProp, "get_star_prop.mp3"},
    {Sound::LevelUp, "level_up.mp3"},
    {Sound::Shake, "shake.mp3"},
    {Sound::ResultStar, "result_star.mp3"},
    {Sound::Timer, "timer.mp3"},
});

}  // namespace

SoundManager* SoundManager::sharedManager() {
    return Singleton<SoundManager>::get();
}

void SoundManager::init() {
    // Before the first start there is no saved choice to respect, so the sound is on whatever the
    // second key holds.
    isSoundOn = !settings::getBool(kStartedBeforeKey) || settings::getBool(kSoundKey);
}

void SoundManager::loadSounds() {
    // `emplace` keeps an entry that is already there, so a second call leaves the paths unchanged.
    for (const auto& [id, name] : kSoundFiles) files_.emplace(id, ResourcePath::makeSoundPath(name));
    // None need hold up the start: one played before the worker has it, as the menu's first is, is decoded
    // there and then.
    std::vector<std::string> paths;
    for (const auto& [id, file] : files_) paths.push_back(file);
    audio::preloadEffectsAhead(std::move(paths));
}

// Null stands for both a silent switch and an unknown id, so callers need one check. The pointer
// leads into the map, whose entries do not move when others are added.
const std::string* SoundManager::playableFile(Sound id) const {
    const auto found = files_.find(id);
    return isSoundOn && found != files_.end() ? &found->second : nullptr;
}

void SoundManager::playSound(Sound id, float pitch) {
    if (const std::string* file = playableFile(id)) audio::playEffect(*file, pitch);
}

void SoundManager::playBGM(Sound id) {
    if (const std::string* file = playableFile(id)) audio::playMusic(*file, true);
}

void SoundManager::stopBGM() {
    audio::stopMusic();
}

void SoundManager::setIsSoundOn(bool on) {
    // StarUnion keeps a flag of its own, which has to change together with this one.
    isSoundOn = starUnion().isSoundOn = on;
    // Despite its name, `setMute` takes true for audible, so the switch is passed on without being
    // inverted.
    setMute(on);
    settings::setBool(kSoundKey, on);
    settings::flush();
}

void SoundManager::setMute(bool audible) {
    if (audible) {
        audio::resumeMusic();
    } else {
        audio::stopAllEffects();
        audio::stopMusic();
    }
}

void SoundManager::setVolume(float volume) {
    audio::setEffectsVolume(volume);
    audio::setMusicVolume(volume);
}

float SoundManager::getVolume() const {
    // `setVolume` gives effects and music the same level, so the effects' level can answer for
    // both.
    return audio::effectsVolume();
}
