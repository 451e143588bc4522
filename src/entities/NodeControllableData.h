#pragma once

#include "saves/ISavedInjectable.h"

namespace Cindral::Dungeon::Entities {

class IEntity;

// A unit's saved battle data. Here the link to its content entity (run-time, not saved) and
// whether the unit takes part in the battle ("isActive", saved: a restored battle shows and
// refreshes only the units that were in it); the rest of the battle state comes with the unit
// base.
class NodeControllableData : public Saves::ISavedInjectable {
public:
    IEntity* entity = nullptr;
    bool isActive = false;

    // The loaded record takes over the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
