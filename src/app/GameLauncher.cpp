#include "GameLauncher.h"

#include "LaunchOptions.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/FileSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/QualitySettings.h"
#include "platform/window/SdlWindowBackend.h"
#include "platform/window/Window.h"

#include <csignal>
#include <filesystem>
#include <optional>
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
    return {};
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

    std::string why = HeadlessReason(options);
    std::unique_ptr<SdlWindowBackend> window;
    if (why.empty()) {
        window = SdlWindowBackend::Open("Cindral", kWindowWidth, kWindowHeight, false, why);
    }
    if (window) {
        Log::Info("Running in a window: " + window->Describe());
    } else {
        Log::Info("Running headless: " + why);
    }
    Application app(contentDir.path, window == nullptr);
    if (window) {
        app.GetWindow().SetBackend(std::move(window));
        app.SetTargetFrameRate(kFrameRate);
        QualitySettings::SetVSyncCount(0);
    }
    std::string error;
    if (!app.Scenes().LoadScene(FirstScene, LoadSceneMode::Single, &error)) {
        Log::Error("Cannot load the first scene: " + error);
        return 1;
    }
    // The platform demos stand in for the game's own screens until its start-up lands.
    for (const char* demo : DemoScenes) {
        if (std::filesystem::exists(contentDir.path / "scenes" / (std::string(demo) + ".json"))
            && !app.Scenes().LoadScene(demo, LoadSceneMode::Additive, &error)) {
            Log::Error("Cannot load the demo scene: " + error);
        }
    }

    std::optional<std::int64_t> frames = options.frames;
    if (!options.screenshot.empty() && !frames) frames = kScreenshotFrames;
    std::int64_t frame = 0;
    while (!app.IsQuitRequested() && !stopRequested && (!frames || frame < *frames)) {
        if (!options.screenshot.empty() && frame + 1 == *frames) {
            app.Render().CaptureScreenshotTo(options.screenshot);
        }
        app.Tick();
        ++frame;
    }
    const bool shot = options.screenshot.empty() || !app.Render().WrittenScreenshots().empty();
    if (!options.screenshot.empty()) {
        if (shot) Log::Info("Screenshot written to " + FileSystem::Quote(options.screenshot));
        else Log::Error("No screenshot written to " + FileSystem::Quote(options.screenshot));
    }
    app.Shutdown();
    return shot ? 0 : 1;
}

} // namespace Cindral::App
