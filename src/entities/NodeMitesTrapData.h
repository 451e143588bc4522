#pragma once

#include "entities/NodeData.h"
#include "entities/SpawnerData.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class MitesTrap;

// A swarm trap's record: its place, then what every object that releases enemy units saves (woken,
// switched off, the automatic-execution settings of its entity and the executions so far).
class NodeMitesTrapData : public NodeData, public SpawnerData {
public:
    // Run-time.
    IEntity* entity = nullptr;

    // Runs the entity's one-time setup, then copies its settings; null changes nothing.
    void Setup(MitesTrap* value);
    // The place's take-over, and the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
