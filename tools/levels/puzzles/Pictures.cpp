/*
 * Turns hand-drawn text into boards. At the first call of `designPicture` the gallery is parsed
 * into a map by stage number, which later calls share. The letters stay undecoded in the map,
 * because what a backdrop cell becomes depends on a horizon drawn anew for each board. `paint`
 * then settles sky and ground, and the stars are strewn last, over backdrop cells alone.
 */
#include "tools/levels/puzzles/Pictures.h"

#include <map>
#include <sstream>
#include <string>

namespace {

/// The letters of the types in their order: a capital is a colour and a small letter that colour under ice.
constexpr std::string_view kLetters = "BGPRYbgpry#-|";
// Must stay out of `kLetters`, as it stands for no type of its own: `paint` swaps it for a
// backdrop colour. A dot differs from it in that the cell stays empty whatever the backdrop.
constexpr char kBackdrop = ':';
// Each shelf of the gallery must hold exactly this many pictures. With one missing, `readGallery`
// would take the words that follow for it, and the rest of the text would land in the wrong
// pictures.
constexpr int kPicturesPerShelf = 7;
// At a horizon of 0 no row lies below it, and the whole backdrop is sky.
constexpr int kHighestHorizon = 5;
// Limits the throws rather than the stars seen, since a throw may hit the drawing or a cell that
// already has a star.
constexpr int kMostStars = 5;

/// Each picture stands under its stage number and the colours of its backdrop: the sky, the ground, and any
/// stars to be strewn over them. The tutorial points at the flag of stage 1.
constexpr const char* kGallery = R"(
    1 BB        3 BP        7 BG        9 BPY       14 BBY      18 BGY      23 BPG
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

    27 BPG      33 PBY      38 BPY      43 BGY      46 PBY      49 PRY      53 BGY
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

    58 BGP      63 BPY      68 BGY      74 BGP      83 BGY      92 BPR      100 PBG
    ::::::::::  ::::GG::::  #.#....#.#  :::RYYR:::  ::::RR::::  :GG::::GG:  ::::::::::
    :::RRR::::  :::GG:::::  ###....###  ::RRYYRR::  ::RRRRRR::  GYYG::GYYG  YYYYYYYYYY
    Y:RRRRR:::  :RRRGRRRR:  :::.RR.:::  :YRRYYRRY:  :RRYRRYRR:  GY#GGGG#YG  Y:YYYYYY:Y
    YYRRYRRRR:  RRRRRRRRRR  :Y:RRRR:Y:  :YRRYYRRY:  RRYYRRYYRR  GGGGGGGGGG  Y:YYrrYY:Y
    :YRRYRR#RR  RyyRRRRRRR  :Y::::::Y:  :YRRYYRRY:  RRYYRRYYRR  GGGGGGGGGG  YYYYrrYYYY
    YYRRYRRRR:  RyRRRRRRRR  ::::::::::  ::RRYYRR::  ::::P:::::  GRGGGGGGRG  ::YYYYYY::
    Y:RRRRR:::  RRRRRRRRRR  :::PPPP:::  :::RYYR:::  ::::P:::::  :GRRRRRRG:  ::::YY::::
    :::RRR::::  :RRRRRRRR:  :::PPPP:::  :::#::#:::  ::::P:P:::  ::GGGGGG::  ::::YY::::
    ::::::::::  ::RR::RR::  :::PPPP:::  :::PPPP:::  ::::PPP:::  ::::::::::  ::GGGGGG::
    ::::::::::  ::::::::::  :::PPPP:::  ::::::::::  ::::::::::  ::::::::::  ::GGGGGG::

    11 BB       21 BB       31 BB       72 BGP      78 PBG      88 PBR      96 BPG
    ..........  ..........  ..........  ::::::::::  ::::YY::::  :::YYY::::  ::::YY::::
    ..........  ..........  ..........  :::YYY::::  ::::YY::::  ::YYY:::::  :::Y::Y:::
    ..........  ....BB....  ..........  ::YY#YRR::  :::YYYY:::  :YYY:::gg:  ::::YY::::
    ....bb....  ...BBBB...  ..R....Y..  ::YYYYR:::  YYYYYYYYYY  :YYY:::gg:  ::RRRRRR::
    ...bbbb...  ..BBBBBB..  ..Y....P..  Y::YYY::::  :YYYrrYYY:  :YYY::::::  ::::YY::::
    ..bbPPbb..  ..BBBBBB..  ..P....R..  YYYYYYYY::  ::YYrrYY::  :YYYY:::Y:  :R::YY::R:
    .PPPPPPPP.  .YBBBBBBG.  .BRBBBBYB.  YYRRRYYY::  ::YYYYYY::  :YYYYYYYY:  RR::YY::RR
    PPPPPPPPPP  RRBBBBBBPP  BBYBBBBPBB  :YYRRYYY::  :YYY::YYY:  ::YYYYYY::  :YY:YY:YY:
    GGGGGGGGGG  #YBB##BBG#  GGPGGGGRGG  ::YYYYY:::  :YY::::YY:  :::YYYY:::  ::YYYYYY::
    GGGGGGGGGG  ##BB##BB##  GG|GGGG|GG  ::::::::::  ::::::::::  ::::::::::  ::::YY::::
)";

// One drawing as it stands in the gallery, with row 0 at the bottom.
struct Picture {
    int stage = 0;
    // Needs at least two letters, as `paint` reads the first for the sky and the second for the
    // ground. A third one turns on the stars.
    std::string backdropColours;
    PuzzleGrid<char> letters;
};

// The position in `kLetters` is the value of the type: `G` gives 1 and `g` gives 6. Letters and
// enumerators must therefore keep the same order. A character that is not found, such as the dot,
// gives an empty cell.
PStarType typeOf(char letter) {
    const std::size_t index = kLetters.find(letter);
    return index == kLetters.npos ? PStarType::Empty : static_cast<PStarType>(index);
}

// Reads the text as a stream of words, so the width of the gaps and the blank lines between
// shelves don't matter. A stage number used twice would keep the later picture.
std::map<int, Picture> readGallery() {
    std::map<int, Picture> gallery;
    // Skipping the white space first lets the end be noticed after the last shelf. Otherwise the
    // final line break would start one more round, which would add a blank picture under stage 0.
    for (std::istringstream words(kGallery); !(words >> std::ws).eof();) {
        std::array<Picture, kPicturesPerShelf> shelf;
        for (Picture& picture : shelf) words >> picture.stage >> picture.backdropColours;
        // The text shows the top row first, while row 0 is the bottom one, hence the count
        // downwards.
        for (int row = kPuzzleSide - 1; row >= 0; --row) {
            // One line of text holds a row from each picture on the shelf, so the pictures take
            // turns within the row.
            for (Picture& picture : shelf) {
                // Reading a `char` skips blanks, which is why an empty cell has to be drawn as a
                // dot and not as a space.
                for (int col = 0; col < kPuzzleSide; ++col) words >> picture.letters[{row, col}];
            }
        }
        for (const Picture& picture : shelf) gallery[picture.stage] = picture;
    }
    return gallery;
}

// With the colours `BP` and a horizon of 3, backdrop cells in rows 0 to 2 turn purple and those
// from row 3 up turn blue. Drawn letters ignore the horizon.
PStageData paint(const Picture& picture, int horizon) {
    PStageData board;
    for (const GridCell cell : kPuzzleCells) {
        const char backdrop = picture.backdropColours[cell.row < horizon ? 1 : 0];
        board[cell] = typeOf(picture.letters[cell] == kBackdrop ? backdrop : picture.letters[cell]);
    }
    return board;
}

}  // namespace

std::optional<PStageData> designPicture(int stage, Random& random) {
    static const std::map<int, Picture> gallery = readGallery();
    // Leaves before anything is drawn from `random`, so asking for a stage without a picture does
    // not disturb the numbers that follow.
    if (!gallery.contains(stage)) return std::nullopt;
    const Picture& picture = gallery.at(stage);

    PStageData board = paint(picture, random.between(0, kHighestHorizon));
    // Two backdrop letters make the upper limit 0, so the loop never reaches for a third: `BP`
    // gets no stars, `BPY` up to five yellow ones.
    for (int stars = random.between(0, picture.backdropColours.size() > 2 ? kMostStars : 0); stars > 0;
         --stars) {
        const GridCell cell = random.pick(kPuzzleCells);
        // Asks the drawing and not the painted board, where a backdrop cell can no longer be told
        // from a drawn block of the same colour.
        if (picture.letters[cell] == kBackdrop) board[cell] = typeOf(picture.backdropColours[2]);
    }
    return board;
}
