#pragma once

#include <map>
#include <string>

enum class Sound {
    Logo = 0,
    Select = 1,
    Pop = 2,
    Landing = 3,
    Cheers = 5,
    Applause = 6,
    Button = 8,
    GameOver = 10,
    Firework1 = 11,
    Firework2 = 12,
    Firework3 = 13,
    GetProp = 16,
    LevelUp = 17,
    Shake = 18,
    ResultStar = 19,
    Timer = 20,
};

/// Plays effects by id and holds the player's sound switch.
class SoundManager {
public:
    static SoundManager* sharedManager();

    SoundManager() { init(); }

    /// Reads the switch, which is on until the game has been started once.
    void init();
    /// Until this is called no id has a file.
    void loadSounds();

    /// Plays nothing with the switch off, or for an id without a file.
    void playSound(Sound id, float pitch = 1);
    void playBGM(Sound id);
    void stopBGM();

    /// Flips and saves the switch.
    void setIsSoundOn(bool on);
    /// False silences what is playing and true lets the music go on; the switch stays as it is.
    void setMute(bool audible);
    void setVolume(float volume);
    float getVolume() const;

    bool isSoundOn = true;

private:
    const std::string* playableFile(Sound id) const;

    std::map<Sound, std::string> files_;
};

inline void playSound(Sound id, float pitch = 1) {
    SoundManager::sharedManager()->playSound(id, pitch);
}
