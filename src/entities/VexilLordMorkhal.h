#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy lord Morkhal.
class VexilLordMorkhal : public EntityControllable<VexilLordMorkhalDataBase, NodeVexilLordMorkhal>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilLordMorkhal.
    void SetupData() override { SetupNode(this, "VexilLordMorkhal", "NodeVexilLordMorkhal"); }
};

} // namespace Cindral::Dungeon::Entities
