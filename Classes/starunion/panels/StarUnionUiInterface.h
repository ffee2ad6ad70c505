#pragma once

#include "app/Prelude.h"

/// The base of the mode's layers. Their buttons act as soon as they are touched, and a layer on show takes
/// every touch that lands on one of its pictures, so that nothing beneath answers it.
class StarUnionUiInterface : public Layer {
public:
    /// Of the small print on a dark board.
    static constexpr Color kNoteColor{129, 160, 215};
    static constexpr Color kBestScoreColor{0, 255, 255};

    /// Chinese is set two points larger.
    static float fontSizeFor(float latinSize);

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    /// Shows the layer and lets it bounce up from below into its place.
    void slideIn();
    /// Hides the layer, which then takes no touch.
    void dismiss();
    /// A picture of the layer is drawn at the point.
    bool coversPoint(Vec2 point);

protected:
    virtual void initUI() = 0;

    /// Of overlapping buttons the first one added acts.
    MenuItem* addButton(Node* parent, MenuItem* button, Vec2 position, int z = 0);
    /// The mode's title, which bobs for ever, taking `seconds` each way.
    void addTitle(Vec2 position, float seconds);
    /// The small cup between the scores at the top of a screen.
    static Sprite* makeSmallCup();
    /// The plate with the lucky-star balance, which keeps itself up to date.
    static MenuItem* makeLuckyStarPlate(PressHandler onPress);

private:
    std::vector<MenuItem*> buttons_;
    std::optional<Vec2> home_;
};
