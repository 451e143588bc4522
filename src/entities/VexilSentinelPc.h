#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSentinelPc.h"
#include "entities/VexilSentinelPcDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's sentinel console guard.
class VexilSentinelPc : public EntityControllable<VexilSentinelPcDataBase, NodeVexilSentinelPc>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSentinelPc.
    void SetupData() override { SetupNode(this, "VexilSentinelPc", "NodeVexilSentinelPc"); }
};

} // namespace Cindral::Dungeon::Entities
