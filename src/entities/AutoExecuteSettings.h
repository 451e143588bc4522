#pragma once

#include "tasks/exploration/AWAKE_LEVEL.h"

#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Entities {

// When a spawner object executes by itself: authored on its content entity, copied into its saved
// record by the record's data setup, and saved there. Entity and record derive from the same
// settings so the copy and the saved order are written once.
struct AutoExecuteSettings {
    bool autoExecuteWhenEnterRoom = false;
    bool autoExecuteWhenAwakeLevelIncreased = false;
    int autoExecuteEveryXTurn = 0;
    int maxExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    void CopyAutoExecute(const AutoExecuteSettings& from) { *this = from; }
    // The fields in their saved order.
    void SerializeAutoExecute(Brasswick::Engine::Archive& archive) { SerializeAutoExecute(archive, nullptr); }

protected:
    // The saved order, with the full-turn list (when there is one) after the every-X-turns rule.
    void SerializeAutoExecute(Brasswick::Engine::Archive& archive, std::vector<int>* atFullTurns);
};

// The settings of the spawners that also execute at given full-turn numbers (all but the throne).
struct AutoExecuteAtTurnsSettings : AutoExecuteSettings {
    std::vector<int> autoExecuteAtFullTurns;

    void CopyAutoExecute(const AutoExecuteAtTurnsSettings& from) { *this = from; }
    void SerializeAutoExecute(Brasswick::Engine::Archive& archive)
    {
        AutoExecuteSettings::SerializeAutoExecute(archive, &autoExecuteAtFullTurns);
    }
};

} // namespace Cindral::Dungeon::Entities
