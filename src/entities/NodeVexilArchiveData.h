#pragma once

#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class VexilArchive;

// The saved record of the enemy archive: the authored fields of its entity, copied by the data setup.
// The entity is a run-time link a loaded record takes over.
class NodeVexilArchiveData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then copies its fields; null changes nothing.
    void Setup(VexilArchive* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
};

} // namespace Cindral::Dungeon::Entities
