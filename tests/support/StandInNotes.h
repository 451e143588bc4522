#pragma once

// Reading back what the stand-in services noted, and running a task to its end on the task
// manager the way a parent task runs a child.

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/StandInCalls.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace StandInNotes {

// The notes that begin with one of the prefixes, in order.
inline std::vector<std::string> Notes(const std::vector<std::string>& prefixes)
{
    std::vector<std::string> kept;
    for (const std::string& note : Cindral::Dungeon::Blackbox::StandInCalls::Notes()) {
        for (const std::string& prefix : prefixes) {
            if (note.rfind(prefix, 0) == 0) {
                kept.push_back(note);
                break;
            }
        }
    }
    return kept;
}

// Dispatches the task and sets `done` once it has ended.
inline Brasswick::Engine::Routine RunToEnd(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task,
                                           std::shared_ptr<bool> done)
{
    co_yield Cindral::Dungeon::Blackbox::BlackboxManager::Execute(std::move(task));
    *done = true;
}

} // namespace StandInNotes
