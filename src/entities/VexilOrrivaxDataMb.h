#pragma once

#include "entities/VexilOrrivax.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilOrrivax.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Orrivax boss.
class VexilOrrivaxDataMb : public EntityDataMb<NodeVexilOrrivax, VexilOrrivax> {
protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->isActivated = authored.GetBool("isActivated", entity->isActivated);
        entity->nbFireballStaticToSpawn = authored.GetInt("nbFireballStaticToSpawn", entity->nbFireballStaticToSpawn);
        entity->nbFireballStaticMax = authored.GetInt("nbFireballStaticMax", entity->nbFireballStaticMax);
        entity->nbFireballMoveableToSpawn = authored.GetInt("nbFireballMoveableToSpawn", entity->nbFireballMoveableToSpawn);
        entity->nbFireballMoveableMax = authored.GetInt("nbFireballMoveableMax", entity->nbFireballMoveableMax);
        entity->minDamageFireWave = authored.GetInt("minDamageFireWave", entity->minDamageFireWave);
        entity->maxDamageFireWave = authored.GetInt("maxDamageFireWave", entity->maxDamageFireWave);
    }
};

} // namespace Cindral::Dungeon::Entities
