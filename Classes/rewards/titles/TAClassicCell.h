#pragma once

#include "rewards/titles/TitleChain.h"

/// One row of the ladder of titles. It lights up once its title is claimed.
class TAClassicCell : public Sprite {
public:
    static TAClassicCell* create(const taClassicTask& task) { return make<TAClassicCell>(task); }
    explicit TAClassicCell(const taClassicTask& task);
    bool init() override;
    void update(float seconds) override;

private:
    void addProgress();

    const taClassicTask& task;
    Sprite* highlight_ = nullptr;
};
