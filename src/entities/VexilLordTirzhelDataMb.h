#pragma once

#include "entities/VexilLordTirzhel.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLordTirzhel.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy lord Tirzhel.
class VexilLordTirzhelDataMb : public EntityDataMb<NodeVexilLordTirzhel, VexilLordTirzhel> {
protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->isActivated = authored.GetBool("isActivated", entity->isActivated);
    }
};

} // namespace Cindral::Dungeon::Entities
