#pragma once

#include "app/Prelude.h"

class MoreGameLayer;

/// One mode in the modes hub: its picture, its title and the player's progress.
class MoreGameTableViewCell : public TableCell {
public:
    /// In the order of the rows, which also numbers their pictures.
    enum class Mode { StarUnion, Stage, Puzzle };
    static constexpr int kModeCount = 3;
    /// How far above the row's bottom its picture is centred.
    static constexpr float kPictureHeight = 30;

    /// StarUnion is being opened, or its question is up: no row launches anything.
    static inline bool isOpenPoping = false;

    static MoreGameTableViewCell* create(MoreGameLayer* modesHub, Mode mode);
    explicit MoreGameTableViewCell(MoreGameLayer* modesHub) : modesHub_(modesHub) {}

    void setData(Mode mode);
    /// Launches the mode if the tap was on its picture.
    void touchBegan(const Touch& touch);

private:
    std::string progressText() const;
    void addNewRibbon();
    void StarUnionBeginGame();
    void StageSceneBeginGame();
    void LimitStepBeginGame();

    MoreGameLayer* modesHub_;
    Mode mode_ = Mode::StarUnion;
    Sprite* picture_ = nullptr;
};
