/*
 * Fetches a stage table and stores it with its version number once it has proved playable.
 * requesData notes the version, and the reply arrives in requestFinish. A table that fails the
 * check goes to requestFailed, which just logs.
 */
#include "stage/data/StageDataDelegate.h"

#include "stage/data/StageTables.h"

namespace {

constexpr std::string_view kVersionKey = "stageData_v";

}  // namespace

StageDataDelegate::StageDataDelegate(std::string server)
    : server_(std::move(server)), request_(PushHttpRequest::create()) {}

void StageDataDelegate::requesData(int version) {
    version_ = version;
    request_->getUrlString(fmt::format("{}/kelvara/test/stageData.csv?{}", server_, version), this, "get");
}

void StageDataDelegate::requestFinish(std::string_view body, std::string_view tag) {
    logInfo("buf = {}", body);
    HCSVFile table;
    table.parse(std::string(body));
    if (!stage::isPlayable(stage::stagesOf(table))) return requestFailed("not a stage table", tag);
    // The version is written after the file, so a failed write leaves the old number on record.
    if (!files::replace(files::writable(stage::kStageTableFile), body)) return;
    settings::setInt(kVersionKey, version_);
    settings::flush();
}

void StageDataDelegate::requestFailed(std::string_view error, std::string_view tag) {
    logInfo("error = {}, tag = {}", error, tag);
}
