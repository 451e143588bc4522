#pragma once

#include <cstdint>
#include <string>

namespace Cindral::App {

struct LaunchOptions;

// Boots the platform for one run of the game: folders, random seed, the application and its
// first scene, then the frame loop until the frame budget is spent or a quit is asked for.
class GameLauncher {
public:
    static constexpr const char* FirstScene = "Initialize";
    // Added after the first scene while the game has no scene of its own that draws.
    static constexpr const char* DemoScenes[] = {"Demo", "DemoUI"};
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;
    static constexpr int kFrameRate = 30;
    // Frames run before a --screenshot when --frames is not given.
    static constexpr std::int64_t kScreenshotFrames = 30;

    // Returns the process exit status: 0 on a normal end, 1 when the platform cannot boot.
    int Run(const LaunchOptions& options);

    // Asked from a signal handler: the loop ends after the current frame.
    static void RequestStop();

    // Why the run is headless, or empty when a window can be tried.
    static std::string HeadlessReason(const LaunchOptions& options);
};

} // namespace Cindral::App
