/*
 * Adds a health ceiling to the common execute chain and serializes that ceiling. The common
 * refusals come first, so LIFE_TOO_HIGH is reported only when nothing else stands in the way.
 */
#include "data/SkillEscapeInfo.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillEscapeInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(GetOwner());
    const Entities::EntityLife* life = destroyable ? destroyable->GetLife() : nullptr;
    // The comparison is strict: with maxPercent 30, exactly 30 passes and 30.5 is refused. An
    // owner without a life object is not held back by this rule.
    if (life && life->GetPercent(Entities::EntityLife::TYPE::HEALTH) > static_cast<float>(maxPercent)) {
        return ActionErrorConfig::ERROR::LIFE_TOO_HIGH;
    }
    return ActionErrorConfig::ERROR::NONE;
}

void SkillEscapeInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("maxPercent", maxPercent);
}

} // namespace Cindral::Dungeon::Data
