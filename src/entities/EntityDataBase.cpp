/*
 * Prepares a definition copy once, finds its scene template and archives the fields that the unit
 * and object kinds share. Derived definitions do their own set-up in OnCreated, which Create
 * guards with a flag.
 */
#include "entities/EntityDataBase.h"

#include "entities/EntityPrefab.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"

#include <array>

namespace Cindral::Dungeon::Entities {

void EntityDataBase::Create()
{
    if (isCreated) return;
    OnCreated();
    // Set only after OnCreated returns, so a throw leaves the flag false and a later Create tries
    // again.
    isCreated = true;
}

std::shared_ptr<EntityPrefab> EntityDataBase::GetLoadedPrefabEntity(std::string* error) const
{
    return EntityPrefab::Load(resourcesPrefabPath, Describe(), error);
}

EntityDataBase::TYPE EntityDataBase::GetRandomEnemy()
{
    // Spelled out because the values are not one run: VEXIL_LORD (14) and VEXIL_TURRET (19) lie
    // between them and must not be drawn.
    static constexpr std::array<TYPE, 14> enemies{
        TYPE::VEXIL_SPINDREL_CRAWLITH, TYPE::VEXIL_RAGGANT,         TYPE::VEXIL_DEATHLESS_NERROW,
        TYPE::VEXIL_DEATHLESS_ZORRIK,  TYPE::VEXIL_SENTINEL_THALVERN, TYPE::VEXIL_SENTINEL_PC,
        TYPE::VEXIL_MITE,              TYPE::VEXIL_WARRIOR,         TYPE::VEXIL_SEPULCHAN_SHIELD,
        TYPE::VEXIL_SORVETH,           TYPE::VEXIL_SPINDREL_SCYTHID, TYPE::VEXIL_UMBRATH,
        TYPE::VEXIL_HELMRIK,           TYPE::VEXIL_RAVAGER,
    };
    // The index must stay within 0 to 13, so this relies on Range leaving out its upper bound.
    return enemies[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(enemies.size())))];
}

void EntityDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("resourcesPrefabPath", resourcesPrefabPath);
    archive.Field("unitName", unitName);
    archive.Field("life", life);
}

std::string EntityDataBase::Describe() const
{
    return std::string(TypeName()) + " '" + name + "'";
}

} // namespace Cindral::Dungeon::Entities
