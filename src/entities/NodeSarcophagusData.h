#pragma once

#include "entities/SpawnerData.h"
#include "saves/ISavedInjectable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class IEntity;
class Sarcophagus;
class IEntityVexil;

// The saved record of the sarcophagus: the authored fields of its entity, copied by the data setup,
// then the spawn override, saved as its unit class and a reference to its definition (each release
// spawns a fresh copy of it, so the class and definition are all it is). The entity is a run-time
// link a loaded record takes over from the live one.
class NodeSarcophagusData : public Saves::ISavedInjectable, public SpawnerData {
public:
    // Runs the entity's one-time setup, then copies its settings and spawn override; null changes nothing.
    void Setup(Sarcophagus* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
    std::shared_ptr<IEntityVexil> overrideSpawn;
};

} // namespace Cindral::Dungeon::Entities
