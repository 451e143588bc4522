#pragma once

#include "entities/VexilLordQuthran.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLordQuthran.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy lord Quthran.
class VexilLordQuthranDataMb : public EntityDataMb<NodeVexilLordQuthran, VexilLordQuthran> {
protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->isActivated = authored.GetBool("isActivated", entity->isActivated);
    }
};

} // namespace Cindral::Dungeon::Entities
