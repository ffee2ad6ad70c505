/*
 * Builds a stage from the text file at a path and logs a grid row by row; an unreadable file
 * leaves the default grid and is reported.
 */
#include "app/Prelude.h"
#include "app/text/Strings.h"
#include "puzzle/rules/PStageData.h"

namespace {

void echo(std::string_view line) {
    logInfo("{}", line);
}

}  // namespace

PStageData::PStageData(const std::string& path) : PStageData() {
    if (const std::optional<std::string> text = files::read(path)) {
        *this = parse(*text, echo);
    } else {
        logError("{} function:{} line:{}", "Classes/puzzle/StageData", "PStageData", 15);
        reportMissing(path);
    }
}

void PStageData::showData() const {
    for (const std::string& row : stringSplit(toText(' '), '\n')) echo(row);
}
