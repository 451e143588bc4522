#pragma once

#include "platform/services/AnalyticsEventData.h"
#include "platform/services/AnalyticsLog.h"

#include <filesystem>
#include <string_view>

namespace Brasswick::Engine {

// The analytics service: the standard events, kept as one JSON line each in
// `analytics.jsonl` of the data folder, and only while enabled. Nothing leaves the machine.
//   {"event": "level_start", "name": "…", "data": {…}, "time": "2026-05-01T10:00:00.000"}
// ("name" and "data" only for the events that have them). It starts disabled: the caller
// passes the player's analytics setting, whose default is SettingDefault. Performance
// reporting is a flag of its own that the same setting drives; nothing is measured here.
class Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr bool SettingDefault = true;

    explicit Analytics(const std::filesystem::path& dataFolder);

    void SetEnabled(bool value) { enabled = value; }
    bool Enabled() const { return enabled; }
    void SetPerformanceReportingEnabled(bool value) { performanceReporting = value; }
    bool PerformanceReportingEnabled() const { return performanceReporting; }

    // Each is true when the event was written.
    bool GameStart();
    bool GameOver(std::string_view name);
    bool LevelStart(std::string_view name, const AnalyticsEventData& data = {});
    bool LevelUp(std::string_view name, const AnalyticsEventData& data = {});
    bool LevelComplete(std::string_view name, const AnalyticsEventData& data = {});
    bool LevelFail(std::string_view name, const AnalyticsEventData& data = {});
    bool CutsceneSkip(std::string_view name);
    bool TutorialSkip(std::string_view name);

    const AnalyticsLog& File() const { return log; }

private:
    bool Write(std::string_view event, const std::string_view* name, const AnalyticsEventData* data);

    AnalyticsLog log;
    bool enabled = false;
    bool performanceReporting = false;
};

} // namespace Brasswick::Engine
