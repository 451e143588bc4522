#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballMoveableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Orrivax boss's moving fireball.
class VexilOrrivaxFireballMoveable : public EntityControllable<VexilOrrivaxFireballMoveableDataBase, NodeVexilOrrivaxFireballMoveable>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilOrrivaxFireballMoveable.
    void SetupData() override { SetupNode(this, "VexilOrrivaxFireballMoveable", "NodeVexilOrrivaxFireballMoveable"); }
};

} // namespace Cindral::Dungeon::Entities
