#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's heavy ravager.
class VexilRavagerHeavy : public EntityControllable<VexilRavagerHeavyDataBase, NodeVexilRavagerHeavy>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilRavagerHeavy.
    void SetupData() override { SetupNode(this, "VexilRavagerHeavy", "NodeVexilRavagerHeavy"); }
};

} // namespace Cindral::Dungeon::Entities
