#pragma once

#include "entities/KyrathiBoss.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeKyrathiBoss.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the rival sect's boss. Entity field, beside the shared ones:
// "drudgeStaticEntity", the GUID of the servant definition its reinforcements copy; a GUID that
// names no servant definition fails the load.
class KyrathiBossDataMb : public EntityDataMb<NodeKyrathiBoss, KyrathiBoss> {
protected:
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;
};

} // namespace Cindral::Dungeon::Entities
