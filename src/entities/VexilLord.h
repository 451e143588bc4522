#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilLord.h"
#include "entities/VexilLordDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of an enemy lord.
class VexilLord : public EntityControllable<VexilLordDataBase, NodeVexilLord>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilLord.
    void SetupData() override { SetupNode(this, "VexilLord", "NodeVexilLord"); }
};

} // namespace Cindral::Dungeon::Entities
