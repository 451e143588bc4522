/*
 * Compares the entity's health percentage with two bounds that are read from and written to the
 * archive.
 */
#include "grid/TargetSearchConstraintTargetLife.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintTargetLife::IsValid(Entities::INode* node) const
{
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(node);
    if (!destroyable) return false;
    // No life reads as 0 %, as every pool of such an entity reads 0.
    const Entities::EntityLife* life = destroyable->GetLife();
    const float percent = life ? life->GetPercent(Entities::EntityLife::TYPE::HEALTH) : 0.0f;
    // With bounds 0 and 50, 49.5 passes while 0 and 50 fail. The default bounds, 0 and 0, admit
    // nothing.
    return percent > static_cast<float>(minPercent) && percent < static_cast<float>(maxPercent);
}

void TargetSearchConstraintTargetLife::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("minPercent", minPercent);
    archive.Field("maxPercent", maxPercent);
}

} // namespace Cindral::Dungeon::Grids
