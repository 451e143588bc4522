#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The swarm's saved data: the member count it was made with, its current member count and the
// life of one member (the unit's buffs with the shared fields).
class NodeMitesData : public NodeControllableData {
public:
    int initialNumber = 0;
    int currentNumber = 0;
    int miteHealth = 0;

    // The member life from the definition, both counts from the entity's `number`.
    void SetupKind(const EntityControllableDataBase* definition) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
