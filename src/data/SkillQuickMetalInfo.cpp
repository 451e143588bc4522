/*
 * Adds a search over the quick metal blocks to the common check.
 */
#include "data/SkillQuickMetalInfo.h"

#include "entities/QuickMetal.h"
#include "helpers/Search.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillQuickMetalInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    // One block above zero is enough and ends the search; an empty list, or heights of 0 and
    // below, falls through to the refusal.
    for (const Entities::QuickMetal* block : Config::Search::QuickMetals.GetAll()) {
        if (block->GetHeight() > 0.0f) return ActionErrorConfig::ERROR::NONE;
    }
    return ActionErrorConfig::ERROR::NO_QUICK_METAL;
}

} // namespace Cindral::Dungeon::Data
