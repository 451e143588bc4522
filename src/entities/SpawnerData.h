#pragma once

#include "tasks/exploration/AWAKE_LEVEL.h"

#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Entities {

struct AutoExecuteSettings;
struct AutoExecuteAtTurnsSettings;

// What the records of the objects that release enemy units share, in their saved order: woken,
// switched off, the room-entry and gauge-rise executions and whether they happened, the full turns
// counted since waking, the every-X-turns rule and the listed full turns, the execution limit (a
// negative one is none) and the count so far, and the alarm level that wakes it.
struct SpawnerData {
    bool isAwake = false;
    bool interactiveIsDisable = false;
    bool autoExecuteWhenEnterRoom = false;
    bool hasAutoExecuteWhenEnterRoom = false;
    bool isAutoExecuteWhenAwakeGaugeIncreased = false;
    bool hasAutoExecuteWhenAwakeGaugeIncreased = false;
    int currentNbFullTurnUntilAwake = 0;
    int autoExecuteEveryXTurn = 0;
    std::vector<int> autoExecuteAtFullTurns;
    int maxExecution = 0;
    int currentExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    // The authored settings of the entity; the rest starts false or 0.
    void CopySettings(const AutoExecuteAtTurnsSettings& from);
    // The same for a kind without full-turn executions: its list stays empty.
    void CopySettings(const AutoExecuteSettings& from);
    void SerializeSpawner(Brasswick::Engine::Archive& archive) { SerializeSpawner(archive, true); }
    // The saved order, the full-turn list left out for a kind that has none.
    void SerializeSpawner(Brasswick::Engine::Archive& archive, bool withFullTurns);
};

} // namespace Cindral::Dungeon::Entities
