/*
 * Tests the static front that holds the current platform service: what it hands out before
 * start-up, how it installs a service with its configuration, and how it forwards frame updates
 * and destruction. A probe service counts the calls that reach it and throws on request, so the
 * tests can show that errors end up in the log and not in the caller. The installed service is
 * static state, cleared after each test together with the store service.
 */
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/LocalPlatformConfig.h"
#include "framework/Platform/Platform.h"
#include "framework/Platform/UnknownPlatform.h"
#include "framework/Platform/UnknownPlatformConfig.h"
#include "platform/services/LocalStoreGameService.h"
#include "platform/services/StoreGameService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Brasswick::Platform {
namespace {

using Engine::LogType;

// A stub service that counts what reaches it and can be told to fail.
class ProbePlatform : public UnknownPlatform {
public:
    bool failInitialize = false;
    bool failName = false;
    bool failFrames = false;
    int initialized = 0;
    int updates = 0;
    int destroys = 0;

    // Opens the inherited configuration to the tests, so they can compare the very pointer that
    // was stored.
    const std::shared_ptr<IUnknownPlatformConfig>& Config() const { return config; }

    void Update() override
    {
        // Counted before the throw, so a failing call still shows that it arrived. The same order
        // holds in the other counting methods.
        ++updates;
        if (failFrames) throw std::runtime_error("update broke");
    }
    void OnDestroy() override
    {
        ++destroys;
        if (failFrames) throw std::runtime_error("destroy broke");
    }
    std::string ToString() const override
    {
        // The front uses this text for its start-up log line, so throwing here makes the start
        // fail after the service has been initialised.
        if (failName) throw std::runtime_error("no name");
        return "Probe";
    }

protected:
    void Initialize() override
    {
        ++initialized;
        if (failInitialize) throw std::runtime_error("store unreachable");
    }
};

class PlatformTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Platform::ResetForTests();
        Engine::StoreGameService::Reset();
    }

    LogCapture log;
};

TEST_F(PlatformTest, GetBeforeInitializeHandsOutFreshStubsThatUnlockNothing)
{
    // A signed-in store underneath shows that the stub really sends nothing.
    TemporaryFolder data;
    // Started directly and not through a platform, so an unlock let through by the stub would show
    // up in this store.
    Engine::LocalStoreGameService& store = Engine::StoreGameService::Start(data.Path(), true);
    store.Authenticate({});

    // With nothing installed both calls must do nothing and log nothing, which the empty log at
    // the end confirms.
    Platform::Update();
    Platform::OnDestroy();
    const std::shared_ptr<IPlatform> first = Platform::Get();
    const std::shared_ptr<IPlatform> second = Platform::Get();

    ASSERT_NE(first, nullptr);
    // Before start-up nothing is kept between calls: each Get makes its own stub.
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<UnknownPlatform*>(first.get()), nullptr);
    first->UnlockAchievement(AchievementConfig::ACH_BASE_1());
    EXPECT_TRUE(store.UnlockedIds().empty());
    EXPECT_EQ(first->GetUserName(), "");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlatformTest, InitializeWithNullInstallsTheStubAndLogsAnEmptyName)
{
    // The given configuration is replaced along with the missing service, so even one of
    // another kind is no error.
    Platform::Initialize(nullptr, std::make_shared<LocalPlatformConfig>("/nowhere", true));

    const std::shared_ptr<IPlatform> installed = Platform::Get();
    EXPECT_NE(dynamic_cast<UnknownPlatform*>(installed.get()), nullptr);
    // Once installed the stub is kept, so repeated calls return the same object, unlike before
    // start-up.
    EXPECT_EQ(Platform::Get(), installed);
    ASSERT_EQ(log.entries.size(), 1u);
    // The stub's text form is empty, so nothing follows the prefix.
    EXPECT_EQ(log.entries[0].message, "Platform: ");
    EXPECT_EQ(log.entries[0].type, LogType::Log);
}

TEST_F(PlatformTest, InitializeStoresTheConfigurationOfItsKindAndKeepsNullAsNull)
{
    const auto probe = std::make_shared<ProbePlatform>();
    const auto config = std::make_shared<UnknownPlatformConfig>();

    Platform::Initialize(probe, config);
    EXPECT_EQ(probe->Config(), config);
    EXPECT_EQ(log.Count(LogType::Log, {"Platform: Probe"}), 1);

    // Initialising the same service again starts it a second time, and the null replaces the
    // earlier configuration instead of leaving it in place.
    Platform::Initialize(probe, nullptr);
    EXPECT_EQ(probe->Config(), nullptr);
    EXPECT_EQ(probe->initialized, 2);
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(PlatformTest, AFailingStartIsLoggedAndTheServiceStaysCurrent)
{
    struct Case {
        const char* label;
        bool failInitialize;
        bool failName;
        bool wrongConfig;
        // 0 for the wrong configuration, because its kind is checked before the service's own
        // Initialize runs. In the other two cases that method is reached, so the count is 1.
        int initialized;
        const char* logged;
    };
    const Case cases[] = {
        {"service Initialize throws", true, false, false, 1, "store unreachable"},
        {"configuration of another kind", false, false, true, 0, "Probe: the configuration is of another kind"},
        {"text form throws while logging", false, true, false, 1, "no name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture capture;
        const auto probe = std::make_shared<ProbePlatform>();
        probe->failInitialize = c.failInitialize;
        probe->failName = c.failName;
        std::shared_ptr<IPlatformConfig> config = std::make_shared<UnknownPlatformConfig>();
        if (c.wrongConfig) {
            config = std::make_shared<LocalPlatformConfig>("/nowhere", true);
        }

        EXPECT_NO_THROW(Platform::Initialize(probe, config));

        // A failed start is not rolled back: the service stays installed.
        EXPECT_EQ(Platform::Get(), probe);
        EXPECT_EQ(probe->initialized, c.initialized);
        EXPECT_EQ(capture.Count(LogType::Exception, {"Platform: Initialize failed", c.logged}), 1);
        // The normal line with the platform's name must be missing, since every one of these
        // failures happens before it is written.
        EXPECT_EQ(capture.Count(LogType::Log), 0);
    }
}

TEST_F(PlatformTest, UpdateAndOnDestroyForwardAndSwallowErrors)
{
    const auto probe = std::make_shared<ProbePlatform>();
    Platform::Initialize(probe, nullptr);

    Platform::Update();
    Platform::OnDestroy();
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(probe->destroys, 1);

    // From here both calls count and then throw. The totals of 2 show that the calls were still
    // forwarded, and the service stays current afterwards.
    probe->failFrames = true;
    EXPECT_NO_THROW(Platform::Update());
    EXPECT_NO_THROW(Platform::OnDestroy());
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(probe->destroys, 2);
    EXPECT_EQ(log.Count(LogType::Exception, {"Update failed", "update broke"}), 1);
    EXPECT_EQ(log.Count(LogType::Exception, {"OnDestroy failed", "destroy broke"}), 1);
    EXPECT_EQ(Platform::Get(), probe);
}

} // namespace
} // namespace Brasswick::Platform
