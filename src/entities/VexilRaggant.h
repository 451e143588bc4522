#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Raggant melee unit.
class VexilRaggant : public EntityControllable<VexilRaggantDataBase, NodeVexilRaggant>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilRaggant.
    void SetupData() override;
};

} // namespace Cindral::Dungeon::Entities
