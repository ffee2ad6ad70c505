/*
 * Shows the guide to the puzzle mode: a general hint, then a row with picture, title and text for
 * each entry of kProps. The constructor stacks the rows downwards by the heights that addRow()
 * returns, and covers the window below until the button closes the page.
 */
#include "puzzle/popups/puzzleHelpLayer.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kDialogZ = 1000;
constexpr Color kTitleColor{255, 232, 78};

struct PropHelp {
    const char* picture;
    const char* titleKey;
    const char* textKey;
};

constexpr std::array kProps{
    PropHelp{"crazy/help_item1.png", "chexiao", "undotips"},
    PropHelp{"crazy/help_item2.png", "brush", "brushtips"},
    PropHelp{"crazy/help_item3.png", "chuizi", "clickclearastar"},
};

/// Returns the height that the row takes.
float addRow(Node* page, const PropHelp& prop, float top) {
    Sprite* const picture = page->add(anchored(makeSprite(prop.picture), anchor::kTopLeft), {20, top});
    // On a page 280 wide the text starts at 160 and is 100 wide, which leaves 20 points at the
    // right edge.
    const float left = page->width() / 2 + 20;
    page->add(anchored(makeLabel(localized(prop.titleKey), 12, kTitleColor), anchor::kTopLeft),
              {left, top - 2});
    Label* const text =
        makeParagraph(localized(prop.textKey), 12, {page->width() / 2 - 40, 80}, HAlign::Left);
    page->add(anchored(text, anchor::kTopLeft), {left, top - 19});
    // Only the picture counts for the height, so a text that runs longer than its picture would
    // reach into the next row.
    return picture->height() + 5;
}

}  // namespace

puzzleHelpLayer::puzzleHelpLayer(AbstractWindow* parent) : PuzzlePopup(parent) {
    Node* const page = MainLayer::MakeDialogBg(280, 380, "endLess/text_play_guide.png", true);
    add(page, windowCenter(), kDialogZ);
    const float middle = page->width() / 2;
    page->add(makeParagraph(localized("guidetips"), 12, {240, 80}, HAlign::Center, VAlign::Center),
              {middle, page->height() - 60});
    float top = page->height() - 90;
    // With a page 380 high and pictures of 70, the rows would start at 290, 215 and 140.
    for (const PropHelp& prop : kProps) top -= addRow(page, prop, top);

    MenuItem* const ok = makeButton("ok_mission.png", {this, &puzzleHelpLayer::AlertOkClicked});
    addMenu(page)->add(anchored(ok, anchor::kBottom), {middle, 10});
    coverParent(true);
}

void puzzleHelpLayer::AlertOkClicked() {
    if (popupShown_) return;
    close();
    MainLayer::showVesko(VESKO::PuzzlePlay);
}
