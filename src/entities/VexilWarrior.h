#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy warrior.
class VexilWarrior : public EntityControllable<VexilWarriorDataBase, NodeVexilWarrior>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilWarrior.
    void SetupData() override;
};

} // namespace Cindral::Dungeon::Entities
