/*
 * Exercises achievement unlocking through the shared access point StoreGameService and through
 * LocalStoreGameService objects built directly. Before Start, Current gives a stub that refuses
 * everything; after it, the local service, which needs a sign-in before it accepts unlocks and
 * keeps them in achievements.json. The remaining tests cover refused ids, and files that are
 * corrupt or are symbolic links, which are moved to achievements.json.bad before the service goes
 * on with an empty list.
 */
#include "platform/core/LogType.h"
#include "platform/services/IStoreGameService.h"
#include "platform/services/LocalStoreGameService.h"
#include "platform/services/StoreGameService.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

using Ids = std::vector<std::string>;

class StoreGameServiceTest : public ::testing::Test {
protected:
    // The started service is shared by the whole process, so it is dropped on both sides of each
    // test. TearDown runs before the members are destroyed, so the service goes while its folder
    // still exists.
    void SetUp() override { StoreGameService::Reset(); }
    void TearDown() override { StoreGameService::Reset(); }

    // Reports 100 % and returns what the service answered.
    static bool Unlock(IStoreGameService& service, std::string_view id)
    {
        // Stays false if the callback isn't called. The callback holds a reference to this local,
        // so the service has to answer before ReportProgress returns.
        bool answer = false;
        service.ReportProgress(id, 100.0, [&](bool ok) { answer = ok; });
        return answer;
    }

    LogCapture log;
    TemporaryFolder data;
};

TEST_F(StoreGameServiceTest, StubAnswersUntilTheServiceStarts)
{
    IStoreGameService& stub = StoreGameService::Current();
    // Starts as true, so the false below proves that the callback ran.
    bool signedIn = true;
    stub.Authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);
    EXPECT_FALSE(stub.IsAuthenticated());
    EXPECT_EQ(stub.UserName(), "");
    EXPECT_FALSE(Unlock(stub, "ACH_BASE_1"));
    stub.ShowAchievementsUI();
    // Using the stub doesn't count as starting: Started stays null while Current already answers.
    EXPECT_EQ(StoreGameService::Started(), nullptr);

    LocalStoreGameService& local = StoreGameService::Start(data.Path(), true);
    EXPECT_EQ(&StoreGameService::Current(), &local);
    // A second Start gives back the running service instead of replacing it.
    EXPECT_EQ(&StoreGameService::Start(data.Path(), true), &local);
    // Starting in an empty folder writes nothing.
    EXPECT_FALSE(std::filesystem::exists(data / "achievements.json"));
}

TEST_F(StoreGameServiceTest, UnlocksNeedSignInAndAreKeptAcrossRestarts)
{
    {
        // The block keeps this reference from being used after the Reset below.
        LocalStoreGameService& service = StoreGameService::Start(data.Path(), true);
        EXPECT_FALSE(Unlock(service, "ACH_BASE_1"));  // not signed in yet: dropped
        EXPECT_TRUE(service.UnlockedIds().empty());

        bool signedIn = false;
        service.Authenticate([&](bool ok) { signedIn = ok; });
        ASSERT_TRUE(signedIn);
        // Signing in gives no user name.
        EXPECT_EQ(service.UserName(), "");
        EXPECT_TRUE(Unlock(service, "ACH_BASE_7"));
        EXPECT_TRUE(Unlock(service, "ACH_BASE_1"));
        EXPECT_TRUE(Unlock(service, "ACH_BASE_7"));  // twice is harmless
        EXPECT_TRUE(Unlock(service, "CgkIexample_EAIQAQ"));
        service.ReportProgress("ACH_BASE_9", 50.0, {});  // partial progress unlocks nothing
        service.ReportProgress("ACH_BASE_14", 100.0, {});  // callback may be empty
    }
    StoreGameService::Reset();

    LocalStoreGameService& again = StoreGameService::Start(data.Path(), true);
    // Unlocks are kept across a restart, the sign-in is not.
    EXPECT_FALSE(again.IsAuthenticated());
    // The order is that of the first unlock: ACH_BASE_7 was reported twice but appears once, in
    // its first place, and ACH_BASE_9 is missing because it reached only 50 %.
    const Ids expected{"ACH_BASE_7", "ACH_BASE_1", "CgkIexample_EAIQAQ", "ACH_BASE_14"};
    EXPECT_EQ(again.UnlockedIds(), expected);
    EXPECT_EQ(nlohmann::json::parse(ReadText(data / "achievements.json")), (nlohmann::json{{"unlocked", expected}}));

    // Works without a sign-in and shows the ids loaded from the file.
    again.ShowAchievementsUI();
    EXPECT_EQ(again.WindowShownCount(), 1);
    EXPECT_EQ(again.LastWindowList(), expected);
    // Repeated and partial reports, and the one dropped before sign-in, are not worth a warning.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(StoreGameServiceTest, IdsThatAreNotIdsAreRefused)
{
    LocalStoreGameService service(data.Path(), true);
    // Without a sign-in every unlock would be dropped anyway, and the loop would prove nothing
    // about the ids.
    service.Authenticate({});
    for (const std::string& id : {std::string(), std::string("has space"), std::string("tab\there"),
                                 std::string(LocalStoreGameService::MaxIdLength + 1, 'A'), std::string("ü")}) {
        EXPECT_FALSE(Unlock(service, id)) << id;
    }
    EXPECT_TRUE(service.UnlockedIds().empty());
    EXPECT_EQ(log.Count(LogType::Warning, {"not an achievement id"}), 5);
}

TEST_F(StoreGameServiceTest, CorruptFileIsMovedAsideAndRebuilt)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"unlocked\": [\"ACH_BASE_1\""},
        {"no list", R"({"done": []})"},
        {"a list of numbers", R"({"unlocked": [1, 2]})"},
        {"an id with a space", R"({"unlocked": ["ACH BASE"]})"},
        {"over the size limit", std::string(LocalStoreGameService::MaxFileBytes + 1, ' ')},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new folder for each case, so a .bad file from one can't satisfy the checks of the
        // next.
        TemporaryFolder folder;
        WriteText(folder / "achievements.json", test.text);
        // The capture belongs to the fixture and would otherwise add up the warnings of all cases.
        log.entries.clear();

        LocalStoreGameService service(folder.Path(), true);
        EXPECT_TRUE(service.UnlockedIds().empty());
        EXPECT_EQ(ReadText(folder / "achievements.json.bad"), test.text);
        EXPECT_EQ(log.Count(LogType::Warning, {"achievements.json", ".bad"}), 1);
        // The empty list is on disk as soon as the constructor returns, before any unlock.
        EXPECT_EQ(nlohmann::json::parse(ReadText(folder / "achievements.json")),
                  (nlohmann::json{{"unlocked", nlohmann::json::array()}}));

        service.Authenticate({});
        EXPECT_TRUE(Unlock(service, "ACH_BASE_2"));
        // A second service reads the folder while the first is still alive, so the unlock must
        // have been saved at once and not on destruction.
        EXPECT_EQ(LocalStoreGameService(folder.Path(), true).UnlockedIds(), Ids{"ACH_BASE_2"});
    }
}

TEST_F(StoreGameServiceTest, SymbolicLinkIsNeitherReadNorWrittenThrough)
{
    TemporaryFolder elsewhere;
    const std::string outside = R"({"unlocked": ["ACH_BASE_1"]})";
    WriteText(elsewhere / "achievements.json", outside);
    std::filesystem::create_symlink(elsewhere / "achievements.json", data / "achievements.json");

    LocalStoreGameService service(data.Path(), true);
    // The linked file holds a valid list, but its id must not be taken over.
    EXPECT_TRUE(service.UnlockedIds().empty());
    service.Authenticate({});
    EXPECT_TRUE(Unlock(service, "ACH_BASE_3"));
    EXPECT_EQ(ReadText(elsewhere / "achievements.json"), outside);
    // The link itself was renamed, not its target, and a regular file now stands in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(data / "achievements.json.bad"));
    EXPECT_FALSE(std::filesystem::is_symlink(data / "achievements.json"));
    EXPECT_EQ(log.Count(LogType::Warning, {"symbolic link"}), 1);
}

} // namespace
