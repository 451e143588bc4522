#pragma once

#include "blackbox/Task.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "tasks/exploration/ConvChainMaker.h"
#include "tasks/exploration/RoomAroundTile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Brasswick::DelaunayDungeon {
class DelaunayGeneration;
}

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

class TaskExploSetupEvents;

// Generates a new mission's map from its seed: the room graph, the map with its rooms and
// roads, the placed events, the floor, the event objects and the rooms that show their event.
// A failed attempt is thrown away and the next one continues the same draws, up to
// kMaxAttempts; content that can never be laid out ends at once. Either way HasFailed tells
// the caller, and GetError names the mission, the seed, the attempts and the cause.
class TaskExploGenerateDungeon : public Blackbox::Tasks::Task {
public:
    static constexpr int kMaxAttempts = 50;
    // Real time an attempt may take of a frame before it waits for the next one: with the step
    // that overruns it (laying the floor is the longest) and what the frame does besides, its
    // heaviest frame stays under a tenth of a 30 fps frame, and the twenty-room mission is
    // ready within ten frames.
    static constexpr double kFrameBudgetSeconds = 0.002;

    // What one attempt asks of the room graph: the mission's rooms, less the events that will
    // not be placed, raised to the objective's minimum, plus the fights added as rooms.
    struct RoomCount {
        int nbRooms = 0;
        int minRooms = 0;
        int totalExtraFight = 0;
    };
    static RoomCount CountRooms(const Hub::Mission& mission, int additionalFights, int extraFights, bool narrativeEvents,
                                bool glyphEvents);

    // The generator and the room tiles number the sides otherwise: mapped by name; a value
    // outside the generator's four gives TOP.
    static RoomAroundTile::DIRECTION GetDirection(Brasswick::DelaunayDungeon::Vertex::DIRECTION direction);

    explicit TaskExploGenerateDungeon(std::optional<std::int32_t> seed = std::nullopt);
    ~TaskExploGenerateDungeon() override;

    bool HasFailed() const { return failed; }
    const std::string& GetError() const { return error; }
    int GetAttempts() const { return attempts; }
    // The room graph of the last attempt; none before the first.
    const Brasswick::DelaunayDungeon::DelaunayGeneration* GetGeneration() const { return generation.get(); }

    // The floor pattern every attempt lays instead of synthesising one. Without it the pattern
    // is synthesised on draws of its own, seeded from the seed when there is one (unseeded, the
    // floor differs from run to run).
    void SetFloorPattern(ConvChainMaker::Grid pattern) { floorPattern = std::move(pattern); }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // One attempt; `attemptFailed` (and `cause`) tell how it went.
    Brasswick::Engine::Routine Generate();
    Brasswick::Engine::Routine SetupMap();
    Brasswick::Engine::Routine GenerateMap();
    // Throws the attempt's objects and map away.
    Brasswick::Engine::Routine Fail();

    std::optional<std::int32_t> seed;
    bool failed = false;
    int attempts = 0;
    std::string error;

private:
    void FailAttempt(std::string why, bool cannotChange);

    std::unique_ptr<Brasswick::DelaunayDungeon::DelaunayGeneration> generation;
    std::shared_ptr<TaskExploSetupEvents> setupEvents;
    std::optional<ConvChainMaker::Grid> floorPattern;
    RoomCount roomCount;
    int additionalFights = 0;
    int extraFights = 0;
    bool attemptFailed = false;
    bool unfixable = false;
    std::string cause;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
