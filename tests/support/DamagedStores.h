#pragma once

#include <string>
#include <string_view>

#include "engine/io/Database.h"

/// Points the index of `table`'s primary key at the index of a new table, and that one's at it: `table`
/// reads whole, but none of its keys is found through its index. Only the full integrity check sees it.
void loseTheKeysOf(engine::Database& store, std::string_view table);

/// Replaces `from` with `to` in the `column` of every entry of the store's schema, as one damaged byte might.
void rewriteTheSchema(engine::Database& store, std::string_view column, std::string_view from,
                      std::string_view to);

/// In the closed store at `path`, gives the row of a table of keys and values whose key is `key` the rowid of
/// the row after it, as one damaged byte does. Both rows still read; the rowid must be under 127.
void shareTheRowidOf(const std::string& path, std::string_view key);
