#pragma once

#include <string>
#include <vector>

namespace Cindral::Dungeon::Blackbox {

// What the stand-in forms of tasks, steps and actions were asked to do, in call order. A class
// whose real rules come with later work notes its call here ("TaskBattleInitialize",
// "StepUILoadingHide 2"), so the order of a sequence built on it can be checked; the real class
// stops noting once its rules are in.
class StandInCalls {
public:
    static void Note(std::string call) { notes.push_back(std::move(call)); }
    static const std::vector<std::string>& Notes() { return notes; }
    static void Clear() { notes.clear(); }

private:
    static inline std::vector<std::string> notes;
};

} // namespace Cindral::Dungeon::Blackbox
