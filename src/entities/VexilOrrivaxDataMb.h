#pragma once

#include "entities/VexilOrrivax.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilOrrivax.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

// The placement component of the Orrivax boss. Its entity's fields: "isActivated", the counts
// and maxima of its summons, its fire-wave damage range, and "fireballStaticEntity",
// "fireballMoveableEntity" (objects: "refData", the fireball's definition GUID, and
// "awakeLevel", 0 to 7).
class VexilOrrivaxDataMb : public EntityDataMb<NodeVexilOrrivax, VexilOrrivax> {
protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->isActivated = authored.GetBool("isActivated", entity->isActivated);
        LoadFireball(authored, "fireballStaticEntity", entity->fireballStaticEntity);
        entity->nbFireballStaticToSpawn = authored.GetInt("nbFireballStaticToSpawn", entity->nbFireballStaticToSpawn);
        entity->nbFireballStaticMax = authored.GetInt("nbFireballStaticMax", entity->nbFireballStaticMax);
        LoadFireball(authored, "fireballMoveableEntity", entity->fireballMoveableEntity);
        entity->nbFireballMoveableToSpawn = authored.GetInt("nbFireballMoveableToSpawn", entity->nbFireballMoveableToSpawn);
        entity->nbFireballMoveableMax = authored.GetInt("nbFireballMoveableMax", entity->nbFireballMoveableMax);
        // The definition's fire-wave range unless the room authors its own.
        if (const auto& definition = entity->GetRefData()) {
            entity->minDamageFireWave = definition->minDamageFireWave;
            entity->maxDamageFireWave = definition->maxDamageFireWave;
        }
        entity->minDamageFireWave = authored.GetInt("minDamageFireWave", entity->minDamageFireWave);
        entity->maxDamageFireWave = authored.GetInt("maxDamageFireWave", entity->maxDamageFireWave);
    }

private:
    template <class E>
    static void LoadFireball(const Brasswick::Engine::FieldReader& authored, const char* field, std::shared_ptr<E>& fireball)
    {
        std::optional<Brasswick::Engine::FieldReader> fields = authored.Nested(field);
        if (!fields) return;
        auto made = std::make_shared<E>();
        if (auto definition = fields->GetAsset<typename std::remove_cvref_t<decltype(*made->GetRefData())>>("refData")) {
            made->RefData(definition);
        }
        const int level = fields->GetInt("awakeLevel", static_cast<int>(made->awakeLevel));
        if (level < 0 || level > 7) fields->Fail("awakeLevel", "must be 0 to 7");
        made->awakeLevel = static_cast<decltype(made->awakeLevel)>(level);
        fireball = std::move(made);
    }
};

} // namespace Cindral::Dungeon::Entities
