#pragma once

#include "blackbox/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

// Generates a new mission's map from its seed: the room graph, the map with its rooms and
// roads, the placed events, the floor, the event objects and the rooms that show their event.
// A failed attempt is thrown away and the next one continues the same draws, up to
// kMaxAttempts; content that can never be laid out ends at once. Either way HasFailed tells
// the caller, and GetError names the mission, the seed, the attempts and the cause.
class TaskExploGenerateDungeon : public Blackbox::Tasks::Task {
public:
    static constexpr int kMaxAttempts = 50;

    explicit TaskExploGenerateDungeon(std::optional<std::int32_t> seed = std::nullopt) : seed(seed) {}

    bool HasFailed() const { return failed; }
    const std::string& GetError() const { return error; }
    int GetAttempts() const { return attempts; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    std::optional<std::int32_t> seed;
    bool failed = false;
    int attempts = 0;
    std::string error;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
