#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSentinelThalvern.h"
#include "entities/VexilSentinelThalvernDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Thalvern sentinel.
class VexilSentinelThalvern : public EntityControllable<VexilSentinelThalvernDataBase, NodeVexilSentinelThalvern>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSentinelThalvern.
    void SetupData() override { SetupNode(this, "VexilSentinelThalvern", "NodeVexilSentinelThalvern"); }
};

} // namespace Cindral::Dungeon::Entities
