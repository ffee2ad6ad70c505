#pragma once

#include "app/Prelude.h"

/// The shared question dialog. It holds the hub's input lock from its creation until it leaves the stage.
class AlertView : public Layer {
public:
    enum class Mode { OneButton, TwoButtons, CloseOnly };
    /// Runs in the step after the press, just before the dialog removes itself. See `engine::callback`.
    using Answer = std::function<void()>;

    /// Null while the hub's input is locked. The dialog is already centred on the window.
    static AlertView* create(Words title, Words message, Words firstText, Words secondText, Answer onFirst,
                             Answer onSecond, Mode mode = Mode::TwoButtons);
    /// Asks whether to continue a saved game.
    static AlertView* askToResume(Answer onNewGame, Answer onResume);

    void onExit() override;

private:
    void addButtons(Words firstText, Words secondText, Mode mode);
    void button1Callback() { answer(onFirst_); }
    void button2Callback() { answer(onSecond_); }
    void cleanUpCallback() { removeFromParent(); }
    void answer(const Answer& handler);

    Answer onFirst_;
    Answer onSecond_;
    Node* panel_ = nullptr;
    Menu* menu_ = nullptr;
};
