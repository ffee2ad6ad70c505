#pragma once

#include <variant>

#include "events/model/Records.h"

/// How the records lie in "activecenter.db". Rows are read by position, so the order of each list is part of
/// the file's format. Every table begins with the column "ID", which the lists leave out.

/// A column, tied to the member of one record that it holds.
struct Column {
    std::string name;
    std::variant<int*, std::int64_t*, bool*, std::string*> field;

    std::string_view type() const { return std::holds_alternative<std::string*>(field) ? "TEXT" : "INT"; }
    SqlValue value() const;
    void assign(const SqlValue& cell) const;
};

struct Table {
    std::string_view name;
    std::vector<Column> columns;
};

/// The sign-in's claim times as the store has them: one a day, and 0 for a day that is not claimed.
using AwardTimes = std::array<std::int64_t, AtModel::kSignDays>;

/// So many columns at the end of "Active" are missing from the files of early versions.
inline constexpr int kLateActiveColumns = 6;

Table tableOf(ChallengeCellModel& challenge);
Table tableOf(PayCellModel& row);
Table tableOf(AgiftBagModel& pack);
Table tableOf(RedPacketModel& packet);
Table tableOf(AtModel& events, AwardTimes& awardTimes);
