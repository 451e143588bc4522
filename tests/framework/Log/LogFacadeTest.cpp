/*
 * Checks the three static logging facades and the configurations behind them: which tags Write
 * lets through, what the level calls do, and how a configuration switches the engine logger.
 * Log::Log and Config::Log::Log share one configuration, so initialising either affects both,
 * while GameLogSystem has its own. A LogCapture collects what reaches the engine log. Since
 * configurations outlive a test, the fixture puts the default ones back when it is destroyed.
 */
#include "support/LogCapture.h"

#include "framework/Log/Log.h"
#include "framework/Log/LogConfig.h"
#include "framework/Log/LogTag.h"
#include "framework/Log/LogConfigDefault.h"
#include "framework/Log/GameLogSystem.h"
#include "platform/core/Log.h"
#include "platform/framework_support/EngineLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Brasswick {
namespace {

using Engine::LogType;
using ::testing::UnorderedElementsAre;

class LogFacadeTest : public ::testing::Test {
protected:
    LogCapture log;
    ~LogFacadeTest() override
    {
        // Restoring the default also turns the engine logger on again. Without it, a test that
        // installed the game configuration would leave logging off for those that follow.
        Log::Log::Initialize(std::make_shared<Log::LogConfigDefault>());
        Logs::GameLogSystem::Initialize(std::make_shared<Logs::LogConfigDefault>());
    }
};

TEST_F(LogFacadeTest, NullConfigThrowsAndKeepsThePreviousOne)
{
    auto game = std::make_shared<Config::Log::LogConfig>();
    Config::Log::Log::Initialize(game);
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and a braced list in a range-for needs a single one.
    for (auto initialize : {+[] { Log::Log::Initialize(nullptr); }, +[] { Config::Log::Log::Initialize(nullptr); },
                            +[] { Logs::GameLogSystem::Initialize(nullptr); }}) {
        try {
            initialize();
            // Records the failure without leaving the loop, so the remaining facades are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "[Log] There is no config");
        }
    }
    // Compares addresses, so it must be the very object installed above. It was set through
    // Config::Log::Log and is read through Log::Log, which also proves that the two share it.
    EXPECT_EQ(&Log::Log::Config(), game.get());
}

TEST_F(LogFacadeTest, GameConfigurationSwitchesTheEngineLoggerOff)
{
    // ActiveLog of this configuration is false, and Initialize passes that on to the engine
    // logger. Installing the default, whose ActiveLog is true, reverses it.
    Config::Log::Log::Initialize(std::make_shared<Config::Log::LogConfig>());
    EXPECT_FALSE(Engine::Log::IsEnabled());
    EXPECT_FALSE(Engine::EngineLogger::Default().LogEnabled());
    Log::Log::Initialize(std::make_shared<Log::LogConfigDefault>());
    EXPECT_TRUE(Engine::Log::IsEnabled());
}

TEST_F(LogFacadeTest, LevelCallsWriteNothing)
{
    Log::Log::Info("a");
    // Even the tag "default", which Write lets through under the default configuration, produces
    // nothing from a level call.
    Log::Log::Warning("a", "default");
    Log::Log::Error("a");
    Log::Log::Exception("a");
    Logs::GameLogSystem::Info("a");
    Logs::GameLogSystem::Warning("a");
    Logs::GameLogSystem::Error("a");
    Logs::GameLogSystem::Exception("a");
    Config::Log::Log::Info("a");
    Config::Log::Log::Warning("a");
    Config::Log::Log::Error("a");
    Config::Log::Log::Exception("a");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LogFacadeTest, WritePassesTheDefaultTagAndConfiguredTagsOnly)
{
    const struct {
        bool gameSystem;
        const char* tag;
        // Tags match case-sensitively, and the two default tags differ in their first letter
        // alone. "default" therefore passes Log::Log but not GameLogSystem, and "Default" the
        // reverse.
        bool passes;
    } cases[] = {
        {false, "default", true}, {false, "Default", false}, {false, "Save", false},   {false, "CONTEXT", false},
        {true, "Default", true},  {true, "default", false},  {true, "CONTEXT", true},  {true, "EVENT", true},
        {true, "LIBRARY", true},  {true, "Save", false},
    };
    for (const auto& test : cases) {
        // Emptied for every case, so the size check sees the entries of one Write call.
        log.entries.clear();
        if (test.gameSystem) {
            Logs::GameLogSystem::Write(LogType::Warning, test.tag, "hello");
        } else {
            Log::Log::Write(LogType::Warning, test.tag, "hello");
        }
        ASSERT_EQ(log.entries.size(), test.passes ? 1u : 0u) << test.tag << " " << test.gameSystem;
        if (test.passes) {
            EXPECT_EQ(log.entries[0].message, std::string(test.tag) + ": hello");
            EXPECT_EQ(log.entries[0].type, LogType::Warning);
        }
    }
    auto game = std::make_shared<Config::Log::LogConfig>();
    Log::Log::Initialize(game);
    // This has to follow Initialize, which has just switched the engine logger off. In the other
    // order nothing would be captured and the tag filter could not be observed.
    Engine::Log::SetEnabled(true);  // to see what Write passes on
    log.entries.clear();
    Log::Log::Write(LogType::Log, "Save", "kept");
    Log::Log::Write(LogType::Log, "Task", "dropped");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "Save: kept");
}

TEST_F(LogFacadeTest, TagConstantsAndTagSets)
{
    // The text of these constants matters, not just their names, because Write compares tags by
    // content and puts them in front of the message.
    const struct {
        const char* name;
        const char* value;
        const char* expected;
    } constants[] = {
        {"Log::LogTag::DEFAULT", Log::LogTag::DEFAULT, "default"},
        {"Log::LogTag::INPUT", Log::LogTag::INPUT, "Input"},
        {"Log::LogTag::SOUND", Log::LogTag::SOUND, "Sound"},
        {"GameLogSystem::TAG_DEFAULT", Logs::GameLogSystem::TAG_DEFAULT, "Default"},
        {"LogTag::TASK", Config::Log::LogTag::TASK, "Task"},
        {"LogTag::ACTION", Config::Log::LogTag::ACTION, "Action"},
        {"LogTag::STEP", Config::Log::LogTag::STEP, "Step"},
        {"LogTag::AI", Config::Log::LogTag::AI, "AI"},
        {"LogTag::HIT", Config::Log::LogTag::HIT, "Hit"},
        {"LogTag::SAVE", Config::Log::LogTag::SAVE, "Save"},
        {"LogTag::INPUT", Config::Log::LogTag::INPUT, "Input"},
        {"LogTag::SOUND", Config::Log::LogTag::SOUND, "Sound"},
    };
    for (const auto& constant : constants) EXPECT_STREQ(constant.value, constant.expected) << constant.name;

    EXPECT_TRUE(Log::LogConfigDefault().GetAvailableTags().empty());
    EXPECT_TRUE(Log::LogConfigDefault().ActiveLog());
    EXPECT_THAT(Config::Log::LogConfig().GetAvailableTags(), UnorderedElementsAre("Save"));
    EXPECT_FALSE(Config::Log::LogConfig().ActiveLog());
    EXPECT_THAT(Logs::LogConfigDefault().GetAvailableTags(), UnorderedElementsAre("CONTEXT", "EVENT", "LIBRARY"));
    EXPECT_TRUE(Logs::LogConfigDefault().ActiveLog());

    Config::Log::LogConfig config;
    // Setup runs after a tag was added by hand and on a configuration that already lists "Save".
    // The exact match shows that it neither drops "Hit" nor adds "Save" twice.
    config.AddTag("Hit");
    config.Setup();
    EXPECT_THAT(config.GetAvailableTags(), UnorderedElementsAre("Save", "Hit"));
}

} // namespace
} // namespace Brasswick
