#pragma once

#include "app/Prelude.h"
#include "linkstars/data/PackageProgress.h"

/// The grid of one package's levels.
class nowLevelsLayer : public Layer {
public:
    static nowLevelsLayer* create(const std::string& package) { return make<nowLevelsLayer>(package); }
    explicit nowLevelsLayer(std::string package) : package_(std::move(package)) {}

    bool init() override;
    void onEnter() override;

private:
    void beginAnimation();
    void begin();
    void addCell(Node& grid, int level, const PackageProgress& progress);
    void addStar(Node& cell, LinkResult result, float delay) const;

    void onLevel(int level);
    void onReturn();

    std::string package_;
    /// Coming back from a level, everything is in place at once.
    bool animated_ = true;
    bool leaving_ = false;
};
