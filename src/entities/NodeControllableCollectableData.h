#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of an enemy unit that yields cognition points once dead: the unit record
// plus the points it still holds and the most it yields (one each from set-up).
class NodeControllableCollectableData : public NodeControllableData {
public:
    void SetupKind(const EntityControllableDataBase* definition) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    int tacticalPointMax = 0;
    int tacticalPoint = 0;
};

} // namespace Cindral::Dungeon::Entities
