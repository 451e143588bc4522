/*
 * Returns the shared health colour; it needs no bound skill or earlier Initialize.
 */
#include "data/SkillStatColorTargetHeal.h"

#include "entities/ColorConstant.h"

namespace Cindral::Dungeon::Attacks {

std::optional<Brasswick::Engine::Color> SkillStatColorTargetHeal::GetColor() const
{
    return Entities::ColorConstant::health;
}

} // namespace Cindral::Dungeon::Attacks
