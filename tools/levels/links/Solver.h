#pragma once

#include "linkstars/rules/LinkLevel.h"

constexpr int kWidestSolvable = 15;

/// Whether there is exactly one way to join the level's dots that leaves no cell empty. Paths that run
/// beside themselves count too, because a player may draw them.
bool hasOneCover(const LinkLevel& level);
