#pragma once

#include "blackbox/Task.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

// Ends a new mission whose map could not be laid out: logs an error naming the mission, the
// seed, the attempts and the cause, resets the hub record's deployment, leaves the hub the info
// window kMessageTerm and goes back to the hub. Nothing is saved.
class TaskExploGenerationAbort : public Blackbox::Tasks::Task {
public:
    static constexpr const char* kMessageTerm = "UI/MissionGenerationFailed";

    TaskExploGenerationAbort(std::int32_t seed, int attempts, std::string cause)
        : seed(seed), attempts(attempts), cause(std::move(cause))
    {
    }

    // The error line the task logs.
    std::string Describe() const;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::int32_t seed;
    int attempts;
    std::string cause;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
