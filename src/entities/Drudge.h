#pragma once

#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeDrudge.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the player's servant troop, in its least form. Here: the entity that
// spawns the troop's template and hands itself to its node; its deployment cost in cognition
// points comes with the troops work.
class Drudge : public EntityControllable<DrudgeDataBase, NodeDrudge>, public virtual IEntityCindral {
public:
    bool IsHalvanni() const override { return false; }
    int GetCognitionDeploymentCost() const override { return 0; }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeDrudge.
    void SetupData() override;
};

} // namespace Cindral::Dungeon::Entities
