/*
 * Plays sounds into a loopback device and measures the samples that come out, so no speaker is
 * needed. Each test starts with a one-second tone of 400 Hz on disk and an open device; listen
 * renders a stretch of the mix and reduces it to length, pitch and peak. Rendering also moves
 * playback on, so one call to listen hears what comes after the last. Files that cannot be played
 * are looked up in missingResources.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr int kRate = audio::kLoopbackRate;
constexpr int kToneHertz = 400;
constexpr float kAudible = 0.01F;

/// One second of a sine at a quarter of full scale, as a Sun audio file.
std::string toneFile() {
    std::string file = ".snd";
    // This format is big-endian: bytes has already gone down when the shift is made, so two bytes
    // of a value go out shifted by 8 and then by 0.
    const auto append = [&](int value, int bytes) {
        while (bytes-- > 0) file += static_cast<char>(value >> 8 * bytes);
    };
    // The header gives its own length of 24 bytes, the data size, encoding 3 for 16-bit linear
    // samples, the rate and one channel.
    for (const int field : {24, 2 * kRate, 3, kRate, 1}) append(field, 4);
    for (int i = 0; i < kRate; ++i) append(8192 * std::sin(2 * std::numbers::pi * kToneHertz * i / kRate), 2);
    return file;
}

/// One second of the tone in both channels of a 16-bit WAV file, whose last frame lacks its right sample.
std::string stereoToneCutInAFrame() {
    std::string file;
    const auto append = [&](int value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) file += static_cast<char>(value >> 8 * byte);
    };
    constexpr int kFrameBytes = 4;
    // The data stops 2 bytes short, half of the last 4-byte frame, and the header states this same
    // uneven size.
    const int dataBytes = kRate * kFrameBytes - kFrameBytes / 2;
    file += "RIFF";
    append(36 + dataBytes, 4);
    file += "WAVEfmt ";
    for (const auto& [field, bytes] :
         {std::pair{16, 4}, {1, 2}, {2, 2}, {kRate, 4}, {kRate * kFrameBytes, 4}, {kFrameBytes, 2}, {16, 2}})
        append(field, bytes);
    file += "data";
    append(dataBytes, 4);
    // i counts samples and i / 2 frames, so left and right get the same value.
    for (int i = 0; std::ssize(file) < 44 + dataBytes; ++i)
        append(8192 * std::sin(2 * std::numbers::pi * kToneHertz * (i / 2) / kRate), 2);
    return file;
}

class Sound : public testing::Test {
protected:
    struct Heard {
        double seconds = 0;
        double hertz = 0;
        float peak = 0;
    };

    void SetUp() override {
        folder.write("tone.au", toneFile());
        ASSERT_TRUE(audio::open(audio::Output::Loopback));
    }

    void TearDown() override {
        // Volume and observer are reset so that what one test sets does not reach the next.
        audio::setEffectsVolume(1);
        audio::setEffectObserver({});
        audio::close();
    }

    // A cycle is counted when the signal turns from negative to positive. Samples under kAudible
    // are skipped, so noise around zero adds no cycles. The length is the time of the last audible
    // sample, counted from the start of this rendering.
    static Heard listen(double seconds = 2) {
        const std::vector<float> mix = audio::renderLoopback(static_cast<int>(seconds * kRate));
        Heard heard;
        int cycles = 0;
        bool high = false;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            if (std::abs(mix[i]) < kAudible) continue;
            if (mix[i] > 0 && !high) ++cycles;
            high = mix[i] > 0;
            heard.seconds = static_cast<double>(i) / kRate;
            heard.peak = std::max(heard.peak, mix[i]);
        }
        // Silence makes this 0 / 0, which is not a number, so tests of silence look at the peak or
        // the length instead.
        heard.hertz = cycles / heard.seconds;
        return heard;
    }

    TempFolder folder;
    const std::string tone = folder / "tone.au";
};

TEST_F(Sound, APitchedEffectIsThatMuchHigherAndShorter) {
    // At pitch 2 the tone has 800 Hz and lasts half a second. At 0.75 it lasts 1.33 seconds, still
    // inside the 2 seconds that listen renders.
    for (const float pitch : {1.0F, 0.75F, 2.0F, 16.0F}) {
        audio::playEffect(tone, pitch);
        const Heard heard = listen();
        EXPECT_NEAR(heard.hertz / kToneHertz, pitch, pitch * 0.02) << pitch;
        EXPECT_NEAR(heard.seconds, 1 / pitch, 0.01) << pitch;
    }
}

TEST_F(Sound, EffectsOverlapAndAVolumeAboveOneIsFull) {
    audio::playEffect(tone);
    const float alone = listen().peak;
    for (const auto& [volume, share] : {std::pair{100.0F, 1.0F}, {0.25F, 0.25F}}) {
        audio::setEffectsVolume(volume);
        audio::playEffect(tone);
        audio::playEffect(tone);
        // Two equal tones started together add up to twice the peak. A volume of 100 counts as 1,
        // and 0.25 leaves a quarter.
        EXPECT_NEAR(listen().peak, 2 * alone * share, 0.02) << volume;
    }
}

TEST_F(Sound, MusicLoopsPausesAndOutlastsTheEffects) {
    audio::playMusic(tone, true);
    audio::stopAllEffects();
    // The file lasts one second, so sound up to the end of 2 seconds proves the loop, and that
    // stopping the effects left the music alone.
    EXPECT_NEAR(listen().seconds, 2, 0.01);
    audio::pauseMusic();
    EXPECT_LT(listen().seconds, 0.05);
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::stopMusic();
    // Resuming brings back paused music but not stopped music.
    audio::resumeMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(Sound, ADamagedFileIsSilentAndReported) {
    folder.write("damaged.mp3", "ID3 and then no sound at all");
    audio::playEffect(folder / "damaged.mp3");
    EXPECT_EQ(listen().peak, 0);
    EXPECT_THAT(missingResources(), testing::Contains(folder / "damaged.mp3"));
}

/// Samples that decode but that the device will not take: of no rate, or of a stereo frame cut in two.
TEST_F(Sound, SamplesThatTheDeviceRefusesAreSilentAndReported) {
    const std::unique_ptr<audio::Mixer> mixer = audio::Mixer::open(audio::Output::Loopback);
    ASSERT_TRUE(mixer);
    // The first sound has one channel and a rate of 0, the second three samples for two channels.
    for (const auto& [name, sound] :
         {std::pair{"no rate.au", audio::DecodedSound{{0.25F, -0.25F}, 1, 0}},
          {"half a frame.au", audio::DecodedSound{{0.25F, -0.25F, 0.25F}, 2, kRate}}}) {
        EXPECT_EQ(mixer->adopt(name, sound), static_cast<ALuint>(AL_NONE)) << name;
        mixer->playEffect(1, name, 1);
        EXPECT_THAT(mixer->render(kRate), testing::Each(0.0F)) << name;
        EXPECT_THAT(missingResources(), testing::Contains(name));
    }
}

TEST_F(Sound, AStereoFileCutInsideAFramePlaysItsWholeFrames) {
    folder.write("cut.wav", stereoToneCutInAFrame());
    audio::playEffect(folder / "cut.wav");
    const Heard heard = listen();
    EXPECT_NEAR(heard.seconds, 1, 0.01);
    EXPECT_NEAR(heard.hertz, kToneHertz, 2);
    EXPECT_THAT(missingResources(), testing::Not(testing::Contains(folder / "cut.wav")));
}

TEST_F(Sound, EffectsDecodedAheadPlayWithoutTheirFilesAndADamagedOneIsReported) {
    folder.write("damaged.mp3", "ID3 and then no sound at all");
    audio::preloadEffectsAhead({tone, folder / "damaged.mp3"});
    // The jobs have to finish before the posted tasks are run, or what they post would not be
    // there yet.
    awaitJobs();
    runPostedTasks();
    // With the file gone, the tone can only come from what was decoded ahead.
    std::filesystem::remove(tone);
    audio::playEffect(tone);
    EXPECT_NEAR(listen().seconds, 1, 0.01);
    EXPECT_THAT(missingResources(), testing::Contains(folder / "damaged.mp3"));
}

TEST_F(Sound, WithoutADeviceEffectsAreStillObserved) {
    // The fixture closes the device again afterwards, so closing twice has to do no harm.
    audio::close();
    float observed = 0;
    audio::setEffectObserver([&](std::string_view, float pitch) { observed = pitch; });
    audio::playEffect(tone, 1.5F);
    EXPECT_EQ(observed, 1.5F);
}

}  // namespace
}  // namespace engine
