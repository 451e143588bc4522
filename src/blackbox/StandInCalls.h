#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::Blackbox {

// What the stand-in forms of tasks, steps and actions were asked to do, in call order. A class
// whose rules are not all there yet notes its call ("TaskBattleInitialize", "StepUILoadingHide 2")
// so that the order of a sequence built on it can be checked. The notes go only to a log a test
// installs; the game installs none, so there a note costs a test of one pointer and keeps nothing.
class StandInCalls {
public:
    using Log = std::vector<std::string>;

    // Sends the notes that follow to `log` (nullptr: nowhere) and returns the log it replaces.
    static Log* Install(Log* log)
    {
        Log* previous = installed;
        installed = log;
        return previous;
    }
    static bool Recording() { return installed != nullptr; }

    static void Note(std::string_view call)
    {
        if (installed) installed->emplace_back(call);
    }
    // The installed log's notes; none while no log is installed.
    static const Log& Notes() { return installed ? *installed : none; }
    static void Clear()
    {
        if (installed) installed->clear();
    }

private:
    static inline Log* installed = nullptr;
    static inline const Log none;
};

} // namespace Cindral::Dungeon::Blackbox
