#include "GameLauncher.h"

#include "LaunchOptions.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneManager.h"

#include <csignal>
#include <cstdlib>

namespace Cindral::App {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

} // namespace

void GameLauncher::RequestStop()
{
    stopRequested = 1;
}

std::string GameLauncher::HeadlessReason(const LaunchOptions& options)
{
    if (options.headless) {
        return "--headless was given";
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        return "no display found";
    }
    return "this build has no window backend yet";
}

int GameLauncher::Run(const LaunchOptions& options)
{
    using namespace Brasswick::Engine;
    stopRequested = 0;

    Paths::SetDataDirOverride(options.dataDir);
    Paths::SetContentDirOverride(options.contentDir);
    const auto dataDir = Paths::DataDir();
    if (!dataDir) {
        Log::Error("Cannot use the data folder: " + dataDir.error);
        return 1;
    }
    const auto contentDir = Paths::ContentDir();
    if (!contentDir) {
        Log::Error("Cannot find the content folder: " + contentDir.error);
        return 1;
    }
    if (options.seed) {
        Random::InitState(*options.seed);
    }

    Log::Info("Running headless: " + HeadlessReason(options));
    Application app(contentDir.path, true);
    std::string error;
    if (!app.Scenes().LoadScene(FirstScene, LoadSceneMode::Single, &error)) {
        Log::Error("Cannot load the first scene: " + error);
        return 1;
    }

    std::int64_t frame = 0;
    while (!app.IsQuitRequested() && !stopRequested && (!options.frames || frame < *options.frames)) {
        app.Tick();
        ++frame;
    }
    app.Shutdown();
    return 0;
}

} // namespace Cindral::App
