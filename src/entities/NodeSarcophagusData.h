#pragma once

#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class Sarcophagus;
class IEntityVexil;

// The saved record of the sarcophagus: the authored fields of its entity, copied by the data setup.
// The entity and the linked objects are run-time links a loaded record takes over.
class NodeSarcophagusData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then copies its fields; null changes nothing.
    void Setup(Sarcophagus* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
    bool autoExecuteWhenEnterRoom = false;
    bool autoExecuteWhenAwakeLevelIncreased = false;
    int autoExecuteEveryXTurn = 0;
    std::vector<int> autoExecuteAtFullTurns;
    int maxExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    std::shared_ptr<IEntityVexil> overrideSpawn;
};

} // namespace Cindral::Dungeon::Entities
