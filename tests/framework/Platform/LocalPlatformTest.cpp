/*
 * Runs the local platform through the static Platform entry points, with a real store in a
 * temporary folder or with a scripted one whose sign-in the test answers by hand. The path covered
 * goes from start-up through sign-in to unlocks, the achievements window and the analytics file,
 * including missing configuration and damaged or blocked files. Platform, store service and
 * campaign rule are static state, so the fixture clears them after each test. Results are read
 * both from the running objects and from the files a later run would load.
 */
#include "support/LocaleVariables.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/LocalPlatform.h"
#include "framework/Platform/LocalPlatformConfig.h"
#include "framework/Platform/Platform.h"
#include "framework/Platform/UnknownPlatform.h"
#include "platform/services/Analytics.h"
#include "platform/services/IStoreGameService.h"
#include "platform/services/LocalStoreGameService.h"
#include "platform/services/StoreGameService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Platform {
namespace {

using Engine::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A store service whose sign-in answers only when the test says so.
class ScriptedStore : public Engine::IStoreGameService {
public:
    bool signedIn = false;
    int authenticateCalls = 0;
    int windowsShown = 0;
    std::vector<std::pair<std::string, double>> reports;

    // Keeps the callback without calling it, so the test can act while sign-in is still open. A
    // second request before the answer replaces the first callback.
    void Authenticate(Done done) override
    {
        ++authenticateCalls;
        pending = std::move(done);
    }
    // Delivers the answer to the last sign-in request.
    void Answer(bool success)
    {
        // Set before the callback runs, so code called from it already sees the new sign-in state.
        signedIn = success;
        // The callback is moved out and the member cleared before the call. A callback that asks
        // for sign-in again can then store a new one without it being wiped afterwards.
        Done done = std::move(pending);
        pending = nullptr;
        if (done) done(success);
    }
    bool IsAuthenticated() const override { return signedIn; }
    std::string UserName() const override { return "someone"; }
    // Records whatever id arrives, even an empty one, and reports success at once. That lets a
    // test see what the platform passes on before a store filters it.
    void ReportProgress(std::string_view id, double progress, Done done) override
    {
        reports.emplace_back(std::string(id), progress);
        if (done) done(true);
    }
    void ShowAchievementsUI() override { ++windowsShown; }

private:
    Done pending;
};

class LocalPlatformTest : public ::testing::Test {
protected:
    // All three resets are needed because this state outlives the fixture object. A campaign rule
    // left behind could block unlocks in the next test.
    void TearDown() override
    {
        Platform::ResetForTests();
        Engine::StoreGameService::Reset();
        AchievementConfig::SetCampaignRule({});
    }

    // As start-up does it: initialise through the platform, then hand over the constraint.
    std::shared_ptr<LocalPlatform> Start(std::shared_ptr<LocalPlatform> local = std::make_shared<LocalPlatform>())
    {
        // Initialising comes first and signs in; the constraint is handed over afterwards as a
        // function, so it is evaluated at unlock time and not here.
        Platform::Initialize(local, std::make_shared<LocalPlatformConfig>(data.Path(), true));
        local->SetAchievementUnlockConstraint(AchievementConfig::AchievementUnlockConstraint);
        return local;
    }

    // Reads the analytics file as one JSON object per line. A line that is not valid JSON throws
    // from parse and fails the test.
    std::vector<nlohmann::json> AnalyticsLines() const
    {
        std::vector<nlohmann::json> lines;
        std::istringstream text(ReadText(data / Engine::Analytics::FileName));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    LogCapture log;
    TemporaryFolder data;
};

TEST_F(LocalPlatformTest, SignsTheLocalUserInAtOnce)
{
    const auto local = Start();

    ASSERT_NE(Engine::StoreGameService::Started(), nullptr);
    EXPECT_TRUE(Engine::StoreGameService::Current().IsAuthenticated());
    EXPECT_EQ(Platform::Get(), local);
    EXPECT_EQ(local->GetUserName(), "");
    EXPECT_EQ(log.Count(LogType::Log, {"Platform: LocalPlatform"}), 1);
}

TEST_F(LocalPlatformTest, ReportsTheDeviceLanguageLikeTheStub)
{
    // The first value wins over the third: both platforms must answer French, not German.
    LocaleVariables locale("fr_FR.UTF-8", nullptr, "de_DE.UTF-8");
    const auto local = Start();

    EXPECT_EQ(local->GetLanguage(), Engine::SystemLanguage::French);
    EXPECT_EQ(UnknownPlatform().GetLanguage(), Engine::SystemLanguage::French);
}

TEST_F(LocalPlatformTest, UnlockFollowsTheCampaignRuleAndSkipsThePlaceholder)
{
    // An empty unlocked list means the unlock was held back or ignored. The warnings count tells
    // the two apart: the campaign rule blocks silently with 0, the empty id costs 1.
    struct Case {
        const char* label;
        std::optional<bool> achievementsDisabled;
        const PlatformAchievement& achievement;
        std::vector<std::string> unlocked;
        int warnings;
    };
    const Case cases[] = {
        {"no campaign", std::nullopt, AchievementConfig::ACH_BASE_1(), {"ACH_BASE_1"}, 0},
        {"campaign allows", false, AchievementConfig::ACH_BASE_21(), {"ACH_BASE_21"}, 0},
        {"campaign disables", true, AchievementConfig::ACH_BASE_1(), {}, 0},
        // Its empty id reaches the store, which logs and ignores it.
        {"placeholder has no id", std::nullopt, AchievementConfig::ACH_BASE_14(), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Log, folder and store are new for each case and the log hides the fixture's own.
        // Otherwise an ACH_BASE_1 unlocked in the first case would still be there when the third
        // expects nothing.
        LogCapture capture;
        TemporaryFolder folder;
        Engine::StoreGameService::Reset();
        const auto local = std::make_shared<LocalPlatform>();
        Platform::Initialize(local, std::make_shared<LocalPlatformConfig>(folder.Path(), true));
        local->SetAchievementUnlockConstraint(AchievementConfig::AchievementUnlockConstraint);
        // The rule is asked at each unlock, not when the constraint is handed over.
        AchievementConfig::SetCampaignRule([&] { return c.achievementsDisabled; });

        local->UnlockAchievement(c.achievement);

        EXPECT_EQ(Engine::StoreGameService::Started()->UnlockedIds(), c.unlocked);
        // What a later run finds in the data folder.
        EXPECT_EQ(Engine::LocalStoreGameService(folder.Path(), true).UnlockedIds(), c.unlocked);
        EXPECT_EQ(capture.Count(LogType::Warning, {"not an achievement id: ''"}), c.warnings);
    }
}

TEST_F(LocalPlatformTest, UnlocksBeforeSignInAreDropped)
{
    // Not initialised at all: the store stub answers and nothing is sent.
    LocalPlatform idle;
    idle.UnlockAchievement(AchievementConfig::ACH_BASE_1());
    EXPECT_FALSE(std::filesystem::exists(data / Engine::LocalStoreGameService::FileName));

    // Sign-in asked but not answered yet.
    ScriptedStore store;
    const auto local = Start(std::make_shared<LocalPlatform>(store));
    ASSERT_EQ(store.authenticateCalls, 1);
    // Dropped, not queued: after the answer below, the reports hold ACH_BASE_3 and the empty id
    // but no ACH_BASE_2.
    local->UnlockAchievement(AchievementConfig::ACH_BASE_2());
    EXPECT_THAT(store.reports, IsEmpty());

    store.Answer(true);
    local->UnlockAchievement(AchievementConfig::ACH_BASE_3());
    local->UnlockAchievement(AchievementConfig::ACH_BASE_14());
    // The empty id of ACH_BASE_14 is passed on with full progress, which shows that the platform
    // leaves filtering to the store.
    EXPECT_THAT(store.reports, ElementsAre(std::make_pair(std::string("ACH_BASE_3"), 100.0),
                                           std::make_pair(std::string(), 100.0)));
}

TEST_F(LocalPlatformTest, AchievementsWindowSignsInWhenNeeded)
{
    struct Case {
        const char* label;
        bool signedInBefore;
        bool signInSucceeds;
        // Includes the request made by start-up itself, so 1 means the window asked for no further
        // sign-in and 2 means it asked once more.
        int authenticateCalls;
        int windowsShown;
        int failures;
    };
    const Case cases[] = {
        {"already signed in", true, true, 1, 1, 0},
        {"sign-in succeeds", false, true, 2, 1, 0},
        {"sign-in fails", false, false, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedStore store;
        const auto local = Start(std::make_shared<LocalPlatform>(store));
        // Answers the start-up request. With false the user stays signed out, which is what makes
        // the window ask again.
        store.Answer(c.signedInBefore);
        int failures = 0;

        local->OpenAchievementsWindow([&] { ++failures; });
        // A second request is open only if the window made one. In the failing case the count goes
        // from 1 to 2, the answer is false, no window opens and the failure callback runs once.
        if (store.authenticateCalls > 1) {
            EXPECT_EQ(failures, 0) << "nothing before the answer";
            store.Answer(c.signInSucceeds);
        }

        EXPECT_EQ(store.authenticateCalls, c.authenticateCalls);
        EXPECT_EQ(store.windowsShown, c.windowsShown);
        EXPECT_EQ(failures, c.failures);
    }
}

TEST_F(LocalPlatformTest, AchievementsWindowListsTheLocalUnlocks)
{
    const auto local = Start();
    local->UnlockAchievement(AchievementConfig::ACH_BASE_7());
    bool failed = false;

    local->OpenAchievementsWindow([&] { failed = true; });

    const Engine::LocalStoreGameService* store = Engine::StoreGameService::Started();
    EXPECT_EQ(store->WindowShownCount(), 1);
    // The window lists ids from the local store, so the unlock above must have reached it before
    // the window opened.
    EXPECT_THAT(store->LastWindowList(), ElementsAre("ACH_BASE_7"));
    EXPECT_FALSE(failed);
}

TEST_F(LocalPlatformTest, WithoutConfigurationItIsLoggedAndNobodySignsIn)
{
    const auto local = std::make_shared<LocalPlatform>();
    // Without a configuration the error is logged once and the platform still becomes current, but
    // no store is started. The calls below must then cope by themselves: the window reports
    // failure at once and the analytics calls do nothing harmful.
    Platform::Initialize(local, nullptr);
    int failures = 0;

    local->UnlockAchievement(AchievementConfig::ACH_BASE_1());
    local->OpenAchievementsWindow([&] { ++failures; });
    local->AnalyticsEnabled(true);
    local->AnalyticsGameStart();

    EXPECT_EQ(Platform::Get(), local);
    EXPECT_EQ(log.Count(LogType::Exception, {"no configuration"}), 1);
    EXPECT_EQ(Engine::StoreGameService::Started(), nullptr);
    EXPECT_EQ(failures, 1);
}

TEST_F(LocalPlatformTest, UnreadableAchievementFileIsMovedAsideAndCountsAsNothing)
{
    // The JSON breaks off before its closing bracket and brace, so ACH_BASE_1 can be seen in the
    // text but must not count as unlocked.
    WriteText(data / Engine::LocalStoreGameService::FileName, "{\"unlocked\": [\"ACH_BASE_1\"");
    const auto local = Start();

    EXPECT_EQ(log.Count(LogType::Warning, {"achievements.json.bad"}), 1);
    // The broken text is kept unchanged under the new name, which frees the normal name for the
    // next save.
    EXPECT_EQ(ReadText(data / "achievements.json.bad"), "{\"unlocked\": [\"ACH_BASE_1\"");
    EXPECT_THAT(Engine::StoreGameService::Started()->UnlockedIds(), IsEmpty());

    local->UnlockAchievement(AchievementConfig::ACH_BASE_9());
    // A second store on the same folder reads back what was saved. It finds ACH_BASE_9 alone, so
    // nothing from the broken file came back.
    EXPECT_THAT(Engine::LocalStoreGameService(data.Path(), true).UnlockedIds(), ElementsAre("ACH_BASE_9"));
}

TEST_F(LocalPlatformTest, AnalyticsSettingDrivesBothFlagsAndTheEventsWritten)
{
    const auto local = Start();
    const Engine::Analytics* analytics = local->AnalyticsBackend();
    ASSERT_NE(analytics, nullptr);
    EXPECT_FALSE(analytics->Enabled());

    // An event sent while analytics is off does not even create the file, and it must not turn up
    // later among the lines counted below.
    local->AnalyticsGameStart();
    EXPECT_FALSE(std::filesystem::exists(data / Engine::Analytics::FileName)) << "off until the setting is applied";

    local->AnalyticsEnabled(true);
    EXPECT_TRUE(analytics->Enabled());
    EXPECT_TRUE(analytics->PerformanceReportingEnabled());

    // The day is a 64-bit integer and has to come out as the JSON number 3, not as text.
    const Engine::AnalyticsEventData mission{{"mission", std::string("Mission_Sethnar_01")}, {"day", std::int64_t{3}}};
    // A null name means that the written line has no name key at all, and hasData says the same
    // for the data key.
    struct Case {
        std::function<void()> call;
        const char* event;
        const char* name;
        bool hasData;
    };
    const Case cases[] = {
        {[&] { local->AnalyticsGameStart(); }, "game_start", nullptr, false},
        {[&] { local->AnalyticsGameOver("defeat_default"); }, "game_over", "defeat_default", false},
        {[&] { local->AnalyticsLevelStart("Mission_Sethnar_01", mission); }, "level_start", "Mission_Sethnar_01", true},
        {[&] { local->AnalyticsLevelUp("Mission_Sethnar_01", mission); }, "level_up", "Mission_Sethnar_01", true},
        {[&] { local->AnalyticsLevelComplete("Mission_Sethnar_01", mission); }, "level_complete", "Mission_Sethnar_01",
         true},
        {[&] { local->AnalyticsLevelFail("Mission_Sethnar_01", mission); }, "level_fail", "Mission_Sethnar_01", true},
        {[&] { local->AnalyticsCutsceneSkip("introduction"); }, "cutscene_skip", "introduction", false},
        {[&] { local->AnalyticsTutorialSkip("tutorial_1"); }, "tutorial_skip", "tutorial_1", false},
    };
    for (const Case& c : cases) {
        c.call();
    }
    const std::vector<nlohmann::json> lines = AnalyticsLines();
    // Stops the test on a mismatch, because the loop uses the line index to look up the case and
    // an extra line would run past the array.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.event);
        EXPECT_EQ(lines[i].at("event"), c.event);
        EXPECT_EQ(lines[i].contains("name"), c.name != nullptr);
        if (c.name) {
            EXPECT_EQ(lines[i].at("name"), c.name);
        }
        EXPECT_EQ(lines[i].contains("data"), c.hasData);
        if (c.hasData) {
            EXPECT_EQ(lines[i].at("data"), (nlohmann::json{{"mission", "Mission_Sethnar_01"}, {"day", 3}}));
        }
    }

    // Switching off clears both flags again, and the game-over event that follows leaves the file
    // at its eight lines.
    local->AnalyticsEnabled(false);
    local->AnalyticsGameOver("victory_default");
    EXPECT_FALSE(analytics->Enabled());
    EXPECT_FALSE(analytics->PerformanceReportingEnabled());
    EXPECT_EQ(AnalyticsLines().size(), std::size(cases));
}

TEST_F(LocalPlatformTest, UnwritableAnalyticsFileIsLoggedAndTheGameGoesOn)
{
    // A folder where the file should be cannot be opened for writing, even by root.
    std::filesystem::create_directory(data / Engine::Analytics::FileName);
    // The blocking folder is already in place at start-up, and start-up must still succeed.
    const auto local = Start();
    local->AnalyticsEnabled(true);

    EXPECT_NO_THROW(local->AnalyticsLevelStart("Mission_Morkhal_01", {}));
    EXPECT_NO_THROW(local->AnalyticsTutorialSkip("tutorial_1"));

    // One error for each of the two events: the first failure does not stop the second from trying
    // to open the file again.
    EXPECT_EQ(log.Count(LogType::Error, {"analytics: cannot open"}), 2);
    // Achievements live in a file of their own, so the blocked analytics file must not affect
    // them.
    local->UnlockAchievement(AchievementConfig::ACH_BASE_1());
    EXPECT_THAT(Engine::StoreGameService::Started()->UnlockedIds(), ElementsAre("ACH_BASE_1"));
}

} // namespace
} // namespace Brasswick::Platform
