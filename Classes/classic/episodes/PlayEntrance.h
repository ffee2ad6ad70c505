#pragma once

#include "app/Prelude.h"

struct ClassicsData;

/// One planet of the episode map, with the path that leads up to it.
class PlayEntrance : public Layer {
public:
    /// `index` is that of a save slot; one past the last gives the closed planet at the top.
    static PlayEntrance* create(int index) { return make<PlayEntrance>(index); }
    explicit PlayEntrance(int index) : index_(index) {}
    bool init() override;

private:
    /// Null for the closed planet.
    ClassicsData* slot() const;
    void unlockIfEarned();
    void addPath();
    void addPlanet();
    void setData(bool locked);
    void onClicked();

    int index_;
    MenuItem* planet_ = nullptr;
    Sprite* litPath_ = nullptr;
};
