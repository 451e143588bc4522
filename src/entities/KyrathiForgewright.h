#pragma once

#include "entities/EntityControllable.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/KyrathiForgewrightDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the rival sect's commander.
class KyrathiForgewright : public EntityControllable<KyrathiForgewrightDataBase, NodeKyrathiForgewright> {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeKyrathiForgewright.
    void SetupData() override { SetupNode(this, "KyrathiForgewright", "NodeKyrathiForgewright"); }
};

} // namespace Cindral::Dungeon::Entities
