#pragma once

#include "entities/NodeData.h"
#include "entities/SpawnerData.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class Throne;

// A throne's record: its place, then what every object that releases enemy units saves (woken,
// switched off, the automatic-execution settings of its entity and the executions so far; a
// throne has no full-turn list), and last the unique id of the boss lord seated on it (empty
// while no lord is seated).
class NodeThroneData : public NodeData, public SpawnerData {
public:
    Brasswick::Engine::Guid lordGuid;
    // Run-time.
    IEntity* entity = nullptr;

    // Runs the entity's one-time setup, then copies its settings; null changes nothing.
    void Setup(Throne* value);
    // The place's take-over, and the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
