#pragma once

#include "saves/ISavedInjectable.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class AshbaradPillar;
class INodeInteractive;

// The saved record of the lord Ashbarad's pillar: the authored fields of its entity, copied by the data setup.
// The entity and the linked objects are run-time links a loaded record takes over.
class NodeAshbaradPillarData : public Saves::ISavedInjectable {
public:
    // Runs the entity's one-time setup, then copies its fields; null changes nothing.
    void Setup(AshbaradPillar* value);
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    IEntity* entity = nullptr;
    std::vector<INodeInteractive*> nodeInterractives;
};

} // namespace Cindral::Dungeon::Entities
