#pragma once

#include "entities/EntityControllable.h"
#include "entities/NodeKyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the rival sect's servant.
class KyrathiDrudge : public EntityControllable<KyrathiDrudgeDataBase, NodeKyrathiDrudge> {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeKyrathiDrudge.
    void SetupData() override { SetupNode(this, "KyrathiDrudge", "NodeKyrathiDrudge"); }
};

} // namespace Cindral::Dungeon::Entities
