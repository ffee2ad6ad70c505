#pragma once

#include "app/Prelude.h"

/// The pop-up at the end of a stage: the stars earned and the way on, or a rescue and a retry.
class ResultLayer : public Layer {
public:
    enum class Kind { Failed, Cleared };

    /// The pop-up on show has asked for a video, whose reward is the rescue.
    static inline bool _isFromEndless = false;

    static ResultLayer* create(Kind kind) { return make<ResultLayer>(kind); }
    /// Every picture that it may show, won or lost.
    static std::span<const std::string_view> pictures();
    explicit ResultLayer(Kind kind) : kind_(kind) {}
    bool init() override;
    void onEnter() override;
    void onExit() override { _isFromEndless = false; }

private:
    enum class Choice { Rescue, Retry, Replay, Next };

    void addFailure();
    void addSuccess();
    void addMascot(std::string_view face, std::string_view title);
    Sprite* addStar(int index, bool earned);
    MenuItem* addChoice(Choice choice, Sprite* caption, float x);
    void onResultConsume(Choice choice);
    void onResultCancel();

    Kind kind_;
    Node* container_ = nullptr;
    Menu* menu_ = nullptr;
};
