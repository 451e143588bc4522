#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "entities/VexilSpindrelScythidDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Spindrel scythid.
class VexilSpindrelScythid : public EntityControllable<VexilSpindrelScythidDataBase, NodeVexilSpindrelScythid>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSpindrelScythid.
    void SetupData() override { SetupNode(this, "VexilSpindrelScythid", "NodeVexilSpindrelScythid"); }
};

} // namespace Cindral::Dungeon::Entities
