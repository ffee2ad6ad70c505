#pragma once

#include "app/Prelude.h"

/// Plays the mode's sounds by short name, unless the mode's own sound switch is off.
class StarUnionAudioPlayer {
public:
    static StarUnionAudioPlayer* getSigletonPtr();

    void playerEffect(std::string_view name);
    /// The music that is playing is not started again.
    void playerMusic(std::string_view name, bool loop);
    void stopMusic();
    /// 0 stops them all.
    void stopEffect(audio::EffectId effect);
    void setBackgroundVolume(float volume) { audio::setMusicVolume(volume); }
    void setEffectVolume(float volume) { audio::setEffectsVolume(volume); }

private:
    std::string music_;
};

inline void playUnionEffect(std::string_view name) {
    StarUnionAudioPlayer::getSigletonPtr()->playerEffect(name);
}

/// The sound of a tap, and of a piece that lands.
inline void playUnionSelect() {
    playUnionEffect("su_select");
}
