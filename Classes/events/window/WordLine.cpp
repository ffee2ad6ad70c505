/*
 * Builds a centred row of labels from alternating words and numbers, and makes such pieces from a
 * number of seconds. A piece's index picks its colour, so countdownPieces keeps to word, number,
 * word.
 */
#include "events/window/WordLine.h"

#include "app/ui/Builders.h"

WordLine::WordLine(float fontSize, Color wordColor, Color numberColor)
    : fontSize_(fontSize), colors_{wordColor, numberColor} {
    setAnchorPoint(anchor::kCenter);
}

void WordLine::show(const Pieces& pieces) {
    // Equal pieces keep their labels, so showing the same text repeatedly rebuilds nothing.
    if (pieces == pieces_) return;
    pieces_ = pieces;
    removeAllChildren();
    float x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        x += add(anchored(makeLabel(pieces[i], fontSize_, colors_[i % 2]), anchor::kLeft), {x, 0})->width();
    }
    setContentSize({x, 0});
}

WordLine::Pieces countdownPieces(std::string lead, std::int64_t secondsLeft, const std::string& ending) {
    const ActiveTime left = ActiveTime::split(secondsLeft);
    const std::array<std::pair<int, const char*>, 4> units{
        {{left.days, "天"}, {left.hours, "小时"}, {left.minutes, "分钟"}, {left.seconds, "秒"}}};
    // The search stops before the seconds, which makes them the fallback: 3 hours, 0 minutes and 5
    // seconds give "3 小时 0 分钟", and no time at all gives "0 秒" alone.
    const auto* largest =
        std::find_if(units.begin(), units.end() - 1, [](auto unit) { return unit.first > 0; });
    WordLine::Pieces pieces{std::move(lead)};
    for (const auto& [count, name] : std::span(largest, std::min<std::size_t>(2, units.end() - largest))) {
        pieces.insert(pieces.end(), {std::to_string(count), name});
    }
    pieces.back() += ending;
    return pieces;
}
