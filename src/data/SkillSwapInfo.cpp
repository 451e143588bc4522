/*
 * Limits a skill's targets to controllable units whose entity type is in a serialized list, and
 * checks the loaded values against the enum's bounds.
 */
#include "data/SkillSwapInfo.h"

#include "entities/IEntity.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

namespace {

// Relies on NONE and KYRATHI_BOSS being the two ends of the enum: a type added after KYRATHI_BOSS
// is refused until this bound moves.
bool IsEntityType(Entities::EntityDataBase::TYPE value)
{
    using TYPE = Entities::EntityDataBase::TYPE;
    return value >= TYPE::NONE && value <= TYPE::KYRATHI_BOSS;
}

} // namespace

ActionErrorConfig::ERROR SkillSwapInfo::CanTarget(Entities::INodeDestroyable* target) const
{
    // dynamic_cast turns a null target into null, so that case also reports NOT_A_CONTROLLABLE.
    auto* unit = dynamic_cast<Entities::INodeControllable*>(target);
    if (!unit) return ActionErrorConfig::ERROR::NOT_A_CONTROLLABLE;
    const Entities::IEntity* entity = unit->GetEntity();
    // An empty list matches no type, so it refuses every controllable unit.
    if (!entity || std::find(allowedTypes.begin(), allowedTypes.end(), entity->GetEntityType()) == allowedTypes.end()) {
        return ActionErrorConfig::ERROR::WRONG_ENTITY_TYPE;
    }
    return ActionErrorConfig::ERROR::NONE;
}

void SkillSwapInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::EnumList(archive, "allowedTypes", allowedTypes, &IsEntityType);
}

} // namespace Cindral::Dungeon::Data
