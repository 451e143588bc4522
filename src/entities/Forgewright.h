#pragma once

#include "entities/EntityControllable.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeForgewright.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the player's commander, in its least form. Here: the entity that
// spawns the commander's template and hands itself to its node; the persistent commander
// record and the customised model come with the commander work.
class Forgewright : public EntityControllable<ForgewrightDataBase, NodeForgewright>, public virtual IEntityCindral {
public:
    // "firstname lastname" of the copy; throws std::logic_error before setup or spawn.
    std::string GetName() const override;
    bool IsTroop() const override { return false; }
    bool IsHalvanni() const override { return false; }
    int GetCognitionDeploymentCost() const override { return 0; }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeForgewright.
    void SetupData() override;
};

} // namespace Cindral::Dungeon::Entities
