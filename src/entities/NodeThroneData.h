#pragma once

#include "entities/NodeData.h"
#include "platform/util/Guid.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class Throne;

// A throne's record: beside its place, the unique id of the boss lord seated on it (empty
// while no lord is seated) and the authored fields of its entity.
class NodeThroneData : public NodeData {
public:
    Brasswick::Engine::Guid lordGuid;
    bool autoExecuteWhenEnterRoom = false;
    bool autoExecuteWhenAwakeLevelIncreased = false;
    int autoExecuteEveryXTurn = 0;
    int maxExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    // Run-time.
    IEntity* entity = nullptr;

    // Runs the entity's one-time setup, then copies its authored fields; null changes nothing.
    void Setup(Throne* value);
    // The place's take-over, and the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
