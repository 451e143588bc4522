#pragma once

#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class RaggantSpawn;

// The saved record of the Raggant spawner: the authored fields of its entity, copied by the data setup.
// The entity is a run-time link a loaded record takes over.
class NodeRaggantSpawnData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then copies its fields; null changes nothing.
    void Setup(RaggantSpawn* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
    bool autoExecuteWhenEnterRoom = false;
    bool autoExecuteWhenAwakeLevelIncreased = false;
    int autoExecuteEveryXTurn = 0;
    std::vector<int> autoExecuteAtFullTurns;
    int maxExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
};

} // namespace Cindral::Dungeon::Entities
