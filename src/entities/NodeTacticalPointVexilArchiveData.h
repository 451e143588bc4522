#pragma once

#include "saves/ISavedInjectable.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class VexilTacticalPointCollectableArchive;

// The saved record of the cognition pylon: whether it can be collected from and the points it
// still holds. Its entity has no authored fields to copy, so the data setup only runs the
// entity's one-time setup and keeps the run-time link a loaded record takes over.
class NodeTacticalPointVexilArchiveData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup; null changes nothing.
    void Setup(VexilTacticalPointCollectableArchive* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool isActive = true;
    int tacticalPoint = 0;

    IEntity* entity = nullptr;
};

} // namespace Cindral::Dungeon::Entities
