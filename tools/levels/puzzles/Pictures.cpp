#include "tools/levels/puzzles/Pictures.h"

#include <map>
#include <sstream>
#include <string>

#include "tools/levels/puzzles/Ornament.h"

namespace {

/// The letters of the types in their order: a capital is a colour and a small letter that colour under ice.
constexpr std::string_view kLetters = "BGPRYbgpry#-|";
constexpr char kBackdrop = ':';
constexpr int kPicturesPerShelf = 7;

/// Each picture stands under its stage number and the colours of its backdrop. The tutorial points at the
/// flag of stage 1.
constexpr const char* kGallery = R"(
    1 B         3 BP        7 BG        9 BP        14 BP       18 BG       23 BP
    ::::::::::  ..........  ....RR....  ::::YY::::  ::::::::::  ::::::::::  ::::::::::
    :::YRRRR::  ::::::::::  ...RRRR...  ::::GG::::  :::RRRR:::  :::PPPP:::  :Y::YY::Y:
    :::YRRRR::  ::RR::RR::  ..RRRRRR..  :::GGGG:::  ::RyRRyR::  ::PPPPPP::  :YY:YY:YY:
    :::Y::::::  :RRRRRRRR:  .RRRRRRRR.  ::GGRRGG::  :RRRRRRRR:  :PPyPPyPP:  :YYYYYYYY:
    :::Y::::::  :RRRRRRRR:  RRRRRRRRRR  :::GGGG:::  :RyRRRRyR:  :PPyPPyPP:  :YRYGGYRY:
    :::Y::::::  :RRRRRRRR:  ::::::::::  ::GGGGGG::  :RRRRRRRR:  :PPPPPPPP:  :YRYGGYRY:
    :::Y::::::  ::RRRRRR::  :YY::::YY:  :GRRGGRRG:  ::::YY::::  :PPPRRPPP:  :YYYYYYYY:
    ::GGGG::::  :::RRRR:::  :YY:PP:YY:  GGGGGGGGGG  ::::YY::::  :PPPPPPPP:  :########:
    GGGGGGGG::  ::::RR::::  ::::PP::::  ::::RR::::  :::YYYY:::  :P::PP::P:  ::::::::::
    GGGGGGGGGG  ::::::::::  ::::PP::::  ::::RR::::  GGGGGGGGGG  ::::::::::  ::::::::::

    27 BP       33 BP       38 BP       42 BG       46 BP       49 PG       54 BG
    ::::::::::  ::::RR::::  ::::::::::  ::::::::::  ::::R:::::  ::::::::::  :R::::::R:
    ::YYYYYY::  :::RRRR:::  :::RRRR:::  :PP::::PP:  ::::RY::::  ::bbbbbb::  :RR::::RR:
    :YYYYYYYY:  :::YYYY:::  ::RRYYRR::  PPPP::PPPP  :::YRYY:::  :bbBBBBbb:  :RRRRRRRR:
    :YY#YY#YY:  :::YggY:::  ::RYYYYR::  PYYPRRPYYP  ::YYRYYY::  bbBBYYBBbb  :RYYRRYYR:
    :YYYYYYYY:  :::YggY:::  ::RRYYRR::  PYYPRRPYYP  :YYYRYYYY:  :bBBYYBBb:  :RY#RR#YR:
    :YRYYYYRY:  :::YYYY:::  :::RRRR:::  :PPPRRPPP:  ::::R:::::  ::bBBBBb::  :RRRRRRRR:
    :YRRRRRRY:  ::RYYYYR::  G:::GG:::G  ::PPRRPP::  GGGGGGGGGG  :::bBBb:::  :RRRPPRRR:
    ::YYYYYY::  :RRYYYYRR:  GGG:GG:GGG  :PYPRRPYP:  :GGGGGGGG:  ::::bb::::  ::RRRRRR::
    ::::::::::  :RR:||:RR:  :GGGGGGGG:  :PPP::PPP:  ::GGGGGG::  ::::::::::  ::::::::::
    ::::::::::  ::::::::::  ::::GG::::  ::::::::::  ::::::::::  ::::::::::  ::::::::::

    58 BP       63 BP       68 BG       74 BP       83 BG       92 BP       100 BP
    ::::::::::  ::::GG::::  #.#....#.#  ::::::::::  ::::RR::::  :GG::::GG:  ::::::::::
    :::RRR::::  :::GG:::::  ###....###  ::G::::G::  ::RRRRRR::  GYYG::GYYG  YYYYYYYYYY
    Y:RRRRR:::  :RRRGRRRR:  :::.RR.:::  :::G::G:::  :RRYRRYRR:  GY#GGGG#YG  Y:YYYYYY:Y
    YYRRYRRRR:  RRRRRRRRRR  :Y:RRRR:Y:  ::GGGGGG::  RRYYRRYYRR  GGGGGGGGGG  Y:YYrrYY:Y
    :YRRYRR#RR  RyyRRRRRRR  :Y::::::Y:  :GGYGGYGG:  RRYYRRYYRR  GGGGGGGGGG  YYYYrrYYYY
    YYRRYRRRR:  RyRRRRRRRR  ::::::::::  GGGYGGYGGG  ::::P:::::  GRGGGGGGRG  ::YYYYYY::
    Y:RRRRR:::  RRRRRRRRRR  :::PPPP:::  G:GGGGGG:G  ::::P:::::  :GRRRRRRG:  ::::YY::::
    :::RRR::::  :RRRRRRRR:  :::PPPP:::  G:G::::G:G  ::::P:P:::  ::GGGGGG::  ::::YY::::
    ::::::::::  ::RR::RR::  :::PPPP:::  :::R::R:::  ::::PPP:::  ::::::::::  ::GGGGGG::
    ::::::::::  ::::::::::  :::PPPP:::  :::R::R:::  ::::::::::  ::::::::::  ::GGGGGG::
)";

struct Picture {
    int stage = 0;
    std::string backdropColours;
    PuzzleGrid<char> letters;
};

PStarType typeOf(char letter) {
    const std::size_t index = kLetters.find(letter);
    return index == kLetters.npos ? PStarType::Empty : static_cast<PStarType>(index);
}

std::map<int, Picture> readGallery() {
    std::map<int, Picture> gallery;
    for (std::istringstream words(kGallery); !(words >> std::ws).eof();) {
        std::array<Picture, kPicturesPerShelf> shelf;
        for (Picture& picture : shelf) words >> picture.stage >> picture.backdropColours;
        for (int row = kPuzzleSide - 1; row >= 0; --row) {
            for (Picture& picture : shelf) {
                for (int col = 0; col < kPuzzleSide; ++col) words >> picture.letters[{row, col}];
            }
        }
        for (const Picture& picture : shelf) gallery[picture.stage] = picture;
    }
    return gallery;
}

}  // namespace

std::optional<PStageData> designPicture(int stage, Random& random) {
    static const std::map<int, Picture> gallery = readGallery();
    if (!gallery.contains(stage)) return std::nullopt;
    const Picture& picture = gallery.at(stage);

    std::vector<PStarType> colours;
    for (const char letter : picture.backdropColours) colours.push_back(typeOf(letter));
    PStageData board = weaveOrnament(colours, random.below(1000), random);
    for (const GridCell cell : kPuzzleCells) {
        if (picture.letters[cell] != kBackdrop) board[cell] = typeOf(picture.letters[cell]);
    }
    return board;
}
