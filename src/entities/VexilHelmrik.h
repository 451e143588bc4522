#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/VexilHelmrikDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Helmrik.
class VexilHelmrik : public EntityControllable<VexilHelmrikDataBase, NodeVexilHelmrik>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilHelmrik.
    void SetupData() override { SetupNode(this, "VexilHelmrik", "NodeVexilHelmrik"); }
};

} // namespace Cindral::Dungeon::Entities
