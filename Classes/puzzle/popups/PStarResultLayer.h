#pragma once

#include "puzzle/popups/PuzzlePopup.h"
#include "puzzle/rules/PuzzleRules.h"

/// The end of a puzzle: on to the next one, or another try, or a video for a revive.
class PStarResultLayer : public PuzzlePopup {
public:
    static inline bool _isShowLayer = false;
    /// Set while a video offer lies over the pop-up, whose buttons then do nothing.
    static inline bool _isTouch = false;

    /// Every picture that it may show, won or lost.
    static std::span<const std::string_view> pictures();
    static PStarResultLayer* create(AbstractWindow* parent, PGameResult result, int stage) {
        return make<PStarResultLayer>(parent, result, stage);
    }
    static void setTouch(bool enabled) { _isTouch = !enabled; }

    PStarResultLayer(AbstractWindow* parent, PGameResult result, int stage);
    void onExit() override;
    /// The video offer opens over the pop-up.

private:
    enum class Button { Close, Main };

    bool isLastStage() const;
    void addFace();
    void addButtons(const Node& light);
    MenuItem* makeNextButton(PressHandler onPress) const;
    void addTip();
    void paceInterstitials();
    void obButtonClicked(Button button);
    void showVideoView();

    bool won_;
    int stage_;
};
