#pragma once

#include "app/Prelude.h"

enum class MoreGameType { StarUnion, StageMode };

/// The rules page of a mode. It is a child of that mode's play screen, to which it hands control back.
class GuideLayer : public Layer {
public:
    static GuideLayer* create(MoreGameType type) { return make<GuideLayer>(type); }
    explicit GuideLayer(MoreGameType type) : type_(type) {}
    bool init() override;

    void onPressedResume();

private:
    struct Rule;

    void addIntro(std::string_view key);
    void addRule(int row, const Rule& rule);

    MoreGameType type_;
    Node* dialog_ = nullptr;
};
