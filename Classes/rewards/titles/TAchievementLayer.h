#pragma once

#include "rewards/titles/TitleChain.h"

class TAHeadCell;

/// The title screen: the current title with its claim button, over the ladder of all titles.
class TAchievementLayer : public Layer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// The screen itself takes touches only while a tutorial step is up.
    void onTouchEnded(const Touch& /*touch*/) override { showGuide(); }

    /// Switches the list and the buttons, for the sake of the claim dialog.
    void setControlsEnabled(bool enabled);

    /// Pays the current title, or opens the claim dialog if it is a head task.
    void onClickGetButton();

private:
    void addTopButtons();
    void createHeadCell();
    void createScrollView();
    static Node* createSection(std::span<const taClassicTask> section, float width);

    void showStep(int id, const Rect& highlight);
    Rect headCellBox() const;
    void showFirstHeadGuide();
    /// Moves the tutorial on; false when no step is up.
    bool showGuide();

    void onClose();
    void monitorHeadCellState();

    Node* panel = nullptr;
    Menu* topMenu = nullptr;
    TAHeadCell* headCell = nullptr;
    ScrollView* scrollView = nullptr;
    /// Null only for an empty chain.
    taClassicTask* currentTask = nullptr;
};
