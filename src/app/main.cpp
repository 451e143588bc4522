/*
 * Parses the command line, installs the stop handlers and returns the launcher's result as the
 * exit status. A command line that does not parse ends with 2 before the launcher is created.
 */
#include "GameLauncher.h"
#include "LaunchOptions.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void OnStopSignal(int)
{
    // Sets a sig_atomic_t flag and nothing more, as suits a signal handler; the frame loop reads
    // it before its next tick.
    Cindral::App::GameLauncher::RequestStop();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Cindral::App;
    const LaunchParse parsed = ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "cindral: %s\n%s", parsed.error.c_str(), LaunchUsage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(LaunchUsage(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    GameLauncher launcher;
    return launcher.Run(parsed.options);
}
