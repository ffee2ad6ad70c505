#pragma once

#include "app/Prelude.h"

class MainLayer;

/// The hub's panel for home, help, tap mode and sound. It slides in from the right and out to the left;
/// the hub is locked before it comes, and it unlocks the hub as it goes.
class OptionPanel : public Node {
public:
    static OptionPanel* create(MainLayer* hub) { return make<OptionPanel>(hub); }
    explicit OptionPanel(MainLayer* hub) : hub_(hub) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Either key closes the panel as its close button does.
    void onBackKey() override;
    void onMenuKey() override { onBackKey(); }

private:
    /// The buttons' tags. The two for the mailbox have no button in this edition.
    enum Button { kHome = 1, kHelp, kAbout, kTapMode, kClose, kSound, kOpenMail = 9, kCloseMail };

    MenuItem* makeOption(std::string_view picture, Button button);
    void addBalance();
    void addCornerButtons();
    void addButtonColumn();
    void slideIn();

    void onOptionButtonClicked(MenuItem* item);
    bool ignores(Button button) const;
    void goHome();
    void openHelp();
    void switchTapMode(MenuItem* item);
    void slideOut();
    void closeOptionPanel();

    MainLayer* hub_;
    Node* dialog_ = nullptr;
    bool optionPanelClosing = false;
};
