/*
 * Checks the event log that Analytics keeps as one JSON object per line in analytics.jsonl. Events
 * are sent through the public methods and the file is then read back with Lines, so the tests see
 * what reached the disk as well as the returned bool. They cover the on/off setting and the
 * content of each event, the move to analytics.1.jsonl when the file is full, and a symbolic link
 * in the file's place.
 */
#include "platform/core/LogType.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/util/DateTime.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// Parses each line on its own, so a cut or joined line throws and fails the test. The newline at
// the end of the file gives no extra entry.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> lines;
    std::istringstream text(ReadText(file));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    LogCapture log;
    TemporaryFolder data;
    // Takes the folder's path, so data has to be declared before it; being last, it is also
    // destroyed first, while the folder and the log capture still exist.
    Analytics analytics{data.Path()};
};

TEST_F(AnalyticsTest, EventsAreWrittenOnlyWhileTheSettingIsOn)
{
    EXPECT_TRUE(Analytics::SettingDefault);
    // The default for the setting is on, yet a new object stays off until SetEnabled is called.
    EXPECT_FALSE(analytics.Enabled());
    EXPECT_FALSE(analytics.GameStart());  // before the caller passed the setting
    EXPECT_FALSE(std::filesystem::exists(data / "analytics.jsonl"));

    analytics.SetEnabled(true);
    // Adds no line of its own, as the line count below has to equal the number of cases.
    analytics.SetPerformanceReportingEnabled(true);
    struct Case {
        std::function<bool()> send;
        nlohmann::json expected;  // without the time
    };
    const AnalyticsEventData fields{{"sector", std::string("north")}, {"turn", std::int64_t{3}},
                                    {"hard", true}, {"ratio", 0.5}};
    const nlohmann::json fieldsJson{{"sector", "north"}, {"turn", 3}, {"hard", true}, {"ratio", 0.5}};
    // Order matters: line i of the file is compared with case i. An event sent with empty fields
    // still gets "data": {}, while events that take no fields have no such member.
    const Case cases[] = {
        {[&] { return analytics.GameStart(); }, {{"event", "game_start"}}},
        {[&] { return analytics.GameOver("defeat_permadeath"); }, {{"event", "game_over"}, {"name", "defeat_permadeath"}}},
        {[&] { return analytics.LevelStart("Mission_02", fields); },
         {{"event", "level_start"}, {"name", "Mission_02"}, {"data", fieldsJson}}},
        {[&] { return analytics.LevelUp("Mission_02", {}); },
         {{"event", "level_up"}, {"name", "Mission_02"}, {"data", nlohmann::json::object()}}},
        {[&] { return analytics.LevelComplete("Mission_02", fields); },
         {{"event", "level_complete"}, {"name", "Mission_02"}, {"data", fieldsJson}}},
        {[&] { return analytics.LevelFail("Mission_02", fields); },
         {{"event", "level_fail"}, {"name", "Mission_02"}, {"data", fieldsJson}}},
        {[&] { return analytics.CutsceneSkip("introduction"); }, {{"event", "cutscene_skip"}, {"name", "introduction"}}},
        {[&] { return analytics.TutorialSkip("tutorial_1"); }, {{"event", "tutorial_skip"}, {"name", "tutorial_1"}}},
    };
    for (const Case& test : cases) {
        EXPECT_TRUE(test.send());
    }
    analytics.SetEnabled(false);
    EXPECT_FALSE(analytics.GameOver("victory_default"));

    std::vector<nlohmann::json> lines = Lines(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The time differs on each run, so only its form is checked; it is then removed so that
        // the rest can be compared exactly, extra members included.
        DateTime when;
        EXPECT_TRUE(DateTime::TryParse(lines[i]["time"].get<std::string>(), when));
        lines[i].erase("time");
        EXPECT_EQ(lines[i], cases[i].expected);
    }
}

TEST_F(AnalyticsTest, FileRotatesAtOneMegabyteWithoutLosingOrSplittingLines)
{
    analytics.SetEnabled(true);
    // 120 events of 10,240 padding bytes make 1,228,800 bytes, enough to pass the limit once but
    // not twice.
    const AnalyticsEventData padding{{"pad", std::string(10 * 1024, 'p')}};
    const int events = 120;  // about 1.2 MB
    for (int i = 0; i < events; ++i) {
        ASSERT_TRUE(analytics.LevelStart("Mission_" + std::to_string(i), padding));
    }
    const auto rotated = data / "analytics.1.jsonl";
    ASSERT_TRUE(std::filesystem::exists(rotated));
    EXPECT_LE(std::filesystem::file_size(rotated), AnalyticsLog::MaxBytes);
    // A line is a little over 10 KiB, so a gap below 11 KiB means the file was filled until the
    // next line no longer fitted.
    EXPECT_GT(std::filesystem::file_size(rotated), AnalyticsLog::MaxBytes - 11 * 1024);
    const auto old = Lines(rotated);
    const auto current = Lines(data / "analytics.jsonl");
    ASSERT_EQ(old.size() + current.size(), static_cast<std::size_t>(events));
    EXPECT_EQ(old.front()["name"], "Mission_0");
    // Events are numbered from 0, so if the old file held 100 lines, it would end with Mission_99
    // and the new one would start with Mission_100.
    EXPECT_EQ(current.front()["name"], "Mission_" + std::to_string(old.size()));
}

TEST_F(AnalyticsTest, NeverWritesThroughASymbolicLink)
{
    TemporaryFolder elsewhere;
    WriteText(elsewhere / "target.txt", "untouched");
    std::filesystem::create_symlink(elsewhere / "target.txt", data / "analytics.jsonl");
    analytics.SetEnabled(true);
    // The event is refused and logged as one error; nothing is added to the file the link points
    // to.
    EXPECT_FALSE(analytics.GameStart());
    EXPECT_EQ(ReadText(elsewhere / "target.txt"), "untouched");
    EXPECT_EQ(log.Count(LogType::Error, {"analytics.jsonl"}), 1);
}

} // namespace
