#pragma once

#include "entities/SpawnerData.h"
#include "saves/ISavedInjectable.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class RaggantSpawn;

// The saved record of the Raggant spawner: the authored fields of its entity, copied by the data setup.
// The entity is a run-time link a loaded record takes over.
class NodeRaggantSpawnData : public Saves::ISavedInjectable, public SpawnerData {
public:
    // Runs the entity's one-time setup, then copies its settings; null changes nothing.
    void Setup(RaggantSpawn* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
};

} // namespace Cindral::Dungeon::Entities
