/*
 * Parses theme colours given as hue, saturation and value, and converts them to RGB bytes in one
 * of three strengths. The strength scales saturation and value before the conversion, so the hue
 * stays the same in every shade.
 */
#include "linkstars/data/PathColor.h"

#include <cmath>
#include <cstdlib>

#include "app/text/Strings.h"

namespace {

struct Strength {
    double saturation;
    double value;
};

// Indexed by PathShade, so the order must match Dot, Line, Ground.
constexpr std::array<Strength, 3> kShades{{{1, 1}, {0.8, 0.75}, {0.6, 0.5}}};

Color toBytes(double red, double green, double blue) {
    const auto byte = [](double channel) {
        // Clamping comes before the cast, since saturation or value beyond 1 can push a channel
        // outside 0 to 1. Rounding makes 0.5 into 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    return {byte(red), byte(green), byte(blue)};
}

}  // namespace

PathColor PathColor::parse(std::string_view text) {
    const std::vector<std::string> pieces = stringSplit(text, '|');
    if (pieces.size() < 3) return {};
    const auto number = [&](int index) { return std::strtod(pieces[index].c_str(), nullptr); };
    return {number(0), number(1) * 0.01, number(2) * 0.01};
}

Color PathColor::inShade(PathShade shade) const {
    // Written as a negation so that a hue that is not a number, for which every comparison fails,
    // also ends here and not in the cast to int.
    if (!(std::abs(hue) < 360)) return kBlack;
    const Strength& strength = kShades[static_cast<int>(shade)];
    const double s = saturation * strength.saturation;
    const double full = value * strength.value;
    // Each sector spans 60 degrees, and `along` is the position within it. "120|50|100" as a dot
    // gives sector 2 with `along` 0, so least and rising are 0.5 and full is 1: the bytes are 128,
    // 255, 128.
    const int sector = static_cast<int>(std::abs(hue / 60));
    const double along = hue / 60 - sector;
    const double least = full * (1 - s);
    const double falling = full * (1 - s * along);
    const double rising = full * (1 - s * (1 - along));
    switch (sector) {
        case 0: return toBytes(full, rising, least);
        case 1: return toBytes(falling, full, least);
        case 2: return toBytes(least, full, rising);
        case 3: return toBytes(least, falling, full);
        case 4: return toBytes(rising, least, full);
        default: return toBytes(full, least, falling);
    }
}
