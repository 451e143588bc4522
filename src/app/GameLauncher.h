#pragma once

#include <cstdint>
#include <string>

namespace Cindral::App {

struct LaunchOptions;

// Boots the platform for one run of the game: folders, random seed, the game's content and
// components, the application and its first scene (the boot), then the frame loop until the
// frame budget is spent or a quit is asked for.
class GameLauncher {
public:
    static constexpr const char* FirstScene = "Initialize";
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;
    static constexpr int kFrameRate = 30;
    // Frames run before a --screenshot when --frames is not given.
    static constexpr std::int64_t kScreenshotFrames = 30;

    // Returns the process exit status: 0 on a normal end, 1 when the platform or the game
    // cannot boot (a missing boot scene included) or a screenshot asked for was not written.
    int Run(const LaunchOptions& options);

    // Asked from a signal handler: the loop ends after the current frame.
    static void RequestStop();

    // Why the run is headless, or empty when a window can be tried.
    static std::string HeadlessReason(const LaunchOptions& options);
};

} // namespace Cindral::App
