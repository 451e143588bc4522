#pragma once

#include "saves/ISavedInjectable.h"

namespace Cindral::Dungeon::Entities {

class IEntity;

// A unit's saved battle data. Here only the link to its content entity (run-time, not saved);
// the battle state comes with the unit base.
class NodeControllableData : public Saves::ISavedInjectable {
public:
    IEntity* entity = nullptr;

    // The loaded record takes over the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
