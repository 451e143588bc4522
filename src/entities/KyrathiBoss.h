#pragma once

#include "entities/EntityControllable.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/KyrathiDrudge.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

// The content entity of the rival sect's boss.
class KyrathiBoss : public EntityControllable<KyrathiBossDataBase, NodeKyrathiBoss> {
public:
    // The servant entity the boss calls up.
    std::shared_ptr<KyrathiDrudge> drudgeStaticEntity;

    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeKyrathiBoss.
    void SetupData() override { SetupNode(this, "KyrathiBoss", "NodeKyrathiBoss"); }
};

} // namespace Cindral::Dungeon::Entities
