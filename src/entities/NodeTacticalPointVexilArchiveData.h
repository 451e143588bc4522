#pragma once

#include "saves/ISavedInjectable.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class NodeTacticalPointVexilArchive;
class VexilTacticalPointCollectableArchive;

// The saved record of the cognition pylon: whether it can be collected from and the points it
// still holds. Its entity has no authored fields to copy, so the data setup only runs the
// entity's one-time setup and keeps the run-time link a loaded record takes over.
class NodeTacticalPointVexilArchiveData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then the pylon is active and empty; null changes nothing.
    void Setup(VexilTacticalPointCollectableArchive* value);
    // Nothing to bind.
    void Init(NodeTacticalPointVexilArchive* /*owner*/) {}
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // A new pylon is out of play until it is set up.
    bool isActive = false;
    int tacticalPoint = 0;

    IEntity* entity = nullptr;
};

} // namespace Cindral::Dungeon::Entities
