#pragma once

#include <vector>

#include "linkstars/rules/LinkLevel.h"

/// Whether two cells of the path are neighbours on the board without being neighbours along it.
bool runsBesideItself(const LinkLevel& level, const LinkPath& path);

int bendsOf(const LinkPath& path);

/// Whether the level is fit to ship: no path is short or runs beside itself, and most of them bend.
bool isWellShaped(const LinkLevel& level);

/// A level is hard as far as its paths stray from the direct way between their dots, and bend.
int difficultyOf(const LinkLevel& level);

/// The same for two square levels exactly when turning, mirroring or recolouring one gives the other's dots.
std::vector<int> fingerprintOf(const LinkLevel& level);
