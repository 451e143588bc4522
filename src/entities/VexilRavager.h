#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilRavager.h"
#include "entities/VexilRavagerDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's ravager.
class VexilRavager : public EntityControllable<VexilRavagerDataBase, NodeVexilRavager>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilRavager.
    void SetupData() override { SetupNode(this, "VexilRavager", "NodeVexilRavager"); }
};

} // namespace Cindral::Dungeon::Entities
