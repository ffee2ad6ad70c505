#pragma once

#include "app/Prelude.h"
#include "events/model/ActiveTime.h"

/// Words and numbers side by side, each kind in its own colour, centred on the node's position. The pieces
/// alternate, beginning with a word.
class WordLine : public Node {
public:
    using Pieces = std::vector<std::string>;

    WordLine(float fontSize, Color wordColor, Color numberColor);

    void show(const Pieces& pieces);

private:
    float fontSize_;
    std::array<Color, 2> colors_;
    Pieces pieces_;
};

/// `lead`, the two largest units of the time that is left, and `ending`.
WordLine::Pieces countdownPieces(std::string lead, std::int64_t secondsLeft, const std::string& ending = {});
