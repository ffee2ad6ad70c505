#pragma once

/// What the reward pop-ups have in common.

#include "app/Prelude.h"
#include "classic/hub/PropType.h"

/// What `AdBridge` reports for a video that was watched to its end.
inline constexpr float kVideoWatched = 1;

/// The colour of the words that a line is about.
inline constexpr Color kHighlight{251, 231, 9};

struct Prize {
    PROPTYPE kind;
    int count;

    bool operator==(const Prize&) const = default;
};

/// A font size for the interface language.
float byLanguage(float chinese, float other);
/// "×3".
std::string timesText(int count);
std::string propName(PROPTYPE kind);

/// A framed panel with a strip across its top edge that carries the title's picture. The buttons that it
/// covers are out of reach.
Node* makeTitledPanel(Size size, std::string_view titlePicture, float stripWidth, float stripDrop = 5);
void addTitleStrip(Node* panel, std::string_view titlePicture, float stripWidth, float stripDrop = 5);
/// The green button with a picture of words on it.
MenuItem* makeCaptionedButton(std::string_view captionPicture, PressHandler onPress);

/// A toast on the hub that lists what the player has been given.
void announcePrizes(std::span<const Prize> prizes);
