#pragma once

#include <string_view>

#include "engine/io/Database.h"

/// Points the index of `table`'s primary key at the index of a new table, and that one's at it: `table`
/// reads whole, but none of its keys is found through its index. Only the full integrity check sees it.
void loseTheKeysOf(engine::Database& store, std::string_view table);
