#include "app/GameLauncher.h"
#include "app/LaunchOptions.h"

#include "entities/NodeControllableData.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfigDefault.h"
#include "framework/Platform/Platform.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Paths.h"
#include "platform/services/StoreGameService.h"
#include "platform/settings/PlayerPrefs.h"
#include "saves/GameConfig.h"
#include "saves/SaveManager.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using Cindral::App::GameLauncher;
using Cindral::App::LaunchOptions;

namespace {

class Launcher : public ::testing::Test {
protected:
    // What a run of the game leaves set for the process: the platform service, the settings
    // store and the configuration scene's log facade.
    void TearDown() override
    {
        using namespace Brasswick;
        Platform::Platform::ResetForTests();
        Engine::StoreGameService::Reset();
        Engine::PlayerPrefs::ResetForTests();
        Log::Log::Initialize(std::make_shared<Log::LogConfigDefault>());
        Engine::Paths::Reset();
    }

    LaunchOptions Options(const std::filesystem::path& content)
    {
        LaunchOptions options;
        options.headless = true;
        options.frames = 5;
        options.dataDir = (data.Path() / "data").string();
        options.contentDir = content.string();
        return options;
    }

    // Errors and warnings of the run: a shipped start reports none.
    int GameErrors() const
    {
        return log.Count(Brasswick::Engine::LogType::Error) + log.Count(Brasswick::Engine::LogType::Warning);
    }

    TemporaryFolder data;
    LogCapture log;
};

std::filesystem::path SourceContent()
{
    const char* dir = std::getenv("CINDRAL_CONTENT_DIR");
    return dir ? dir : CINDRAL_SOURCE_CONTENT_DIR;
}

} // namespace

TEST_F(Launcher, RunsTheFirstSceneForTheGivenFrames)
{
    EXPECT_EQ(GameLauncher().Run(Options(SourceContent())), 0);
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "data"));
    EXPECT_EQ(GameErrors(), 0);
}

// The developer switch opens the named scene first and lets its mission holder make the
// test start, once; a scene that is not there ends the run with an error.
TEST_F(Launcher, TheOpenSceneSwitchStartsThatSceneInsteadOfTheBoot)
{
    LaunchOptions options = Options(SourceContent());
    options.openScene = "TestDungeonDirect";
    EXPECT_EQ(GameLauncher().Run(options), 0);
    EXPECT_FALSE(Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE) << "the opened scene's manager took it";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"configuration registry"}), 0) << "the switch opens the gate";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"DungeonTest"}), 0);

    options.openScene = "NoSuchScene";
    EXPECT_EQ(GameLauncher().Run(options), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Cannot load the first scene"}), 1);
    Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
}

// The hub opened directly starts a test campaign; the run lets it go with the game, so that
// nothing it holds is left for the program's exit to tear down after the game's own events.
TEST_F(Launcher, TheHubOpenedDirectlyLetsItsCampaignGoWhenTheRunEnds)
{
    LaunchOptions options = Options(SourceContent());
    options.openScene = "StarholdGlobal";
    options.frames = 90;
    EXPECT_EQ(GameLauncher().Run(options), 0);
    EXPECT_EQ(Cindral::Saves::SaveManager::Get(), nullptr);
    EXPECT_EQ(GameErrors(), 0);
    Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
}

TEST_F(Launcher, FailsClearlyWithoutContentOrFirstScene)
{
    EXPECT_EQ(GameLauncher().Run(Options(data.Path() / "missing")), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Cannot find the content folder"}), 1);

    std::filesystem::create_directories(data.Path() / "empty" / "scenes");
    EXPECT_EQ(GameLauncher().Run(Options(data.Path() / "empty")), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Cannot load the first scene", "Initialize"}), 1);
}

TEST_F(Launcher, WritesTheLastFrameAsAScreenshotAndExits)
{
    LaunchOptions options = Options(SourceContent());
    options.frames.reset();  // a screenshot alone runs a fixed number of frames
    options.screenshot = (data.Path() / "last.png").string();
    EXPECT_EQ(GameLauncher().Run(options), 0);
    EXPECT_GT(std::filesystem::file_size(data.Path() / "last.png"), 1000u);
    EXPECT_EQ(GameErrors(), 0);

    options.frames = 0;  // no frame, no picture: a failed run
    options.screenshot = (data.Path() / "none.png").string();
    EXPECT_EQ(GameLauncher().Run(options), 1);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "none.png"));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"No screenshot"}), 1);
}

TEST_F(Launcher, TheBootRunsToTheMainMenuAndEndsWell)
{
    // The shipped boot's frames to the main menu (see GameInitializeEndToEndTest), and more.
    LaunchOptions options = Options(SourceContent());
    options.frames = 320;
    EXPECT_EQ(GameLauncher().Run(options), 0);
    EXPECT_EQ(GameErrors(), 0);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "data" / "Logs" / "Engine-Logs.txt"))
        << "the configuration scene ran, its console began the log file";
}

TEST_F(Launcher, AMissingBootSceneEndsTheRunWithAnErrorNamingIt)
{
    struct Case {
        const char* scene;
        const char* replacement;  // null: the file is removed
        const char* named;
    };
    const Case cases[] = {
        {"Initialize", nullptr, "Initialize.json"},
        {"Config", nullptr, "Config.json"},
        {"ConfigUITablet", nullptr, "ConfigUITablet.json"},
        {"MainMenuTablet", nullptr, "MainMenuTablet.json"},
        {"ConfigUITablet", R"({"objects": []})", "no loading screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const std::filesystem::path content = data.Path() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(SourceContent(), content, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = content / "scenes" / (std::string(c.scene) + ".json");
        if (c.replacement) {
            ASSERT_TRUE(Brasswick::Engine::FileSystem::WriteFileAtomic(file, c.replacement));
        } else {
            std::filesystem::remove(file);
        }
        log.entries.clear();
        // A budget far beyond the boot's length: a hang would spend it and end with 0.
        LaunchOptions options = Options(content);
        options.frames = 100000;
        EXPECT_EQ(GameLauncher().Run(options), 1);
        // The scene manager names the file too while the configuration has not silenced the log.
        EXPECT_GE(log.Count(Brasswick::Engine::LogType::Error, {c.named}), 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"the game cannot start"})
                      + log.Count(Brasswick::Engine::LogType::Error, {"Cannot load the first scene"}),
                  1);
    }
}

// What: the boot when the main menu's scene is there but cannot be built.
// Actions: copy the shipped content, make the main menu nest 10,000 objects deep or name a
// template that includes itself, run the game.
// End state: the run ends with 1; the boot's error and the run's exit message carry the
// builder's own cause, said while the configuration keeps the engine's log off.
TEST_F(Launcher, ABootSceneThatCannotBeBuiltEndsTheRunNamingTheCause)
{
    const auto nested = [](int levels) {
        std::string deep = R"({"name": "Leaf"})";
        for (int i = 0; i < levels; ++i) deep = R"({"name": "N", "children": [)" + deep + "]}";
        return R"({"objects": [)" + deep + "]}";
    };
    const struct {
        const char* what;
        std::string scene;
        const char* cause;
    } cases[] = {
        {"nested 10,000 deep", nested(10000), "nested too deeply"},
        {"nested 70 deep", nested(70), "deeper than 64"},
        {"a template that includes itself", R"({"objects": [{"name": "Loop", "template": "UI/Loop"}]})", "includes itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path content = data.Path() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(SourceContent(), content, std::filesystem::copy_options::recursive);
        ASSERT_TRUE(Brasswick::Engine::FileSystem::WriteFileAtomic(content / "scenes" / "MainMenuTablet.json", c.scene));
        ASSERT_TRUE(Brasswick::Engine::FileSystem::WriteFileAtomic(content / "templates" / "UI" / "Loop.json",
                                                                   R"({"name": "Loop", "children": [{"name": "Again", "template": "UI/Loop"}]})"));
        log.entries.clear();
        LaunchOptions options = Options(content);
        options.frames = 100000;
        EXPECT_EQ(GameLauncher().Run(options), 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"MainMenuTablet", c.cause, "the game cannot start"}), 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"The run ended with exit code 1", "MainMenuTablet", c.cause}), 1);
    }
}

// What: the game's start when a unit profile's tree file is gone or does not read.
// Actions: copy the shipped content, remove or spoil the warrior profile's tree file, run the game.
// End state: the game starts; one content error names the definition file, the field and the tree; no tree lookup is left set.
TEST_F(Launcher, AUnitProfileWhoseTreeDoesNotReadIsAContentErrorNamingItsDefinition)
{
    using Cindral::Dungeon::Entities::NodeControllableData;
    struct Case {
        const char* what;
        const char* replacement;  // null: the file is removed
    };
    const Case cases[] = {{"removed", nullptr}, {"unreadable", R"({ "name": "MeleeAggressive", "root": )"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path content = data.Path() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(SourceContent(), content, std::filesystem::copy_options::recursive);
        const std::filesystem::path tree = content / "behaviours" / "Vexil" / "MeleeAggressive.json";
        if (c.replacement) {
            ASSERT_TRUE(Brasswick::Engine::FileSystem::WriteFileAtomic(tree, c.replacement));
        } else {
            std::filesystem::remove(tree);
        }
        log.entries.clear();
        EXPECT_EQ(GameLauncher().Run(Options(content)), 0);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error,
                            {"vexil-warrior.json", "behaviorTree", "Vexil/MeleeAggressive"}),
                  1);
        EXPECT_FALSE(NodeControllableData::HasBehaviourTrees()) << "cleared with the content";
    }
}
