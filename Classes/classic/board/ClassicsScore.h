#pragma once

/// The stage targets of one save slot: a gentle curve for the plain game, a steeper one for its variants.
class ClassicsScore {
public:
    explicit ClassicsScore(int type = 0) : type_(type) {}

    /// The score that clears a stage; the first stage has index 0.
    int getClearScore(int stageIndex) const;

private:
    int type_;
};
