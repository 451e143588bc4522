#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy lord Ashbarad.
class VexilLordAshbarad : public EntityControllable<VexilLordAshbaradDataBase, NodeVexilLordAshbarad>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilLordAshbarad.
    void SetupData() override { SetupNode(this, "VexilLordAshbarad", "NodeVexilLordAshbarad"); }
};

} // namespace Cindral::Dungeon::Entities
