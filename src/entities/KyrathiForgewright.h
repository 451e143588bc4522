#pragma once

#include "entities/EntityControllable.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/KyrathiForgewrightDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the rival sect's commander: an ordinary enemy unit whose definition
// carries a commander identity for its portraits.
class KyrathiForgewright : public EntityControllable<KyrathiForgewrightDataBase, NodeKyrathiForgewright> {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeKyrathiForgewright.
    void SetupData() override { SetupNode(this, "KyrathiForgewright", "NodeKyrathiForgewright"); }
    // A routine whose one step runs the base spawn as a nested routine: the same result.
    Brasswick::Engine::Routine Spawn() override { co_yield Entity::Spawn(); }
};

} // namespace Cindral::Dungeon::Entities
