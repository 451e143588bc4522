#include "app/GameLauncher.h"
#include "app/LaunchOptions.h"

#include "platform/core/Paths.h"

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
    void TearDown() override { Brasswick::Engine::Paths::Reset(); }

    LaunchOptions Options(const std::filesystem::path& content)
    {
        LaunchOptions options;
        options.headless = true;
        options.frames = 5;
        options.dataDir = (data.Path() / "data").string();
        options.contentDir = content.string();
        return options;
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
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {}), 0);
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
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {}), 0);

    options.frames = 0;  // no frame, no picture: a failed run
    options.screenshot = (data.Path() / "none.png").string();
    EXPECT_EQ(GameLauncher().Run(options), 1);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "none.png"));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"No screenshot"}), 1);
}
