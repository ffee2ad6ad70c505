#pragma once

/// What the title screen and its claim dialog have in common.

#include "rewards/titles/TAchievementManager.h"

Sprite* titleSprite(std::string_view name);
/// The frame of a title window, with its heading over the top edge.
Node* makeTitlePanel(Size size, std::string_view heading);
MenuItem* makeCloseButton(PressHandler onPress);

/// Sets nodes side by side, centred on one line, in a node as large as they are and anchored at its left.
Node* makeRow(const std::vector<Node*>& nodes, float gap = 0);
/// A sentence around a head title: three labels for Chinese, with the title in colour, or one paragraph.
struct HeadSentence {
    std::string_view keyBefore;
    std::string_view keyAfter;
    float chineseFontSize;
    float fontSize;
    Size box;
    HAlign alignment;
};
Node* makeHeadSentence(const HeadSentence& sentence, const std::string& head);
/// An award's icon with its amount beside it.
Node* makeAwardView(const taClassicAward& award, float iconScale, float fontSize);
/// "3/5 stages".
std::string progressText(int cleared, int target);

/// Pays a title's awards and stores it as claimed. Answers the toast to show, which lists the awards for a
/// Chinese interface and otherwise says `englishText`.
Node* claimTitle(taClassicTask& task, int multiplier, std::string_view englishText);
