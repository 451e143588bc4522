/*
 * Turns a hit on a shield into one game effect that carries the points left, not the points lost;
 * without a buff nothing is applied.
 */
#include "actions/ActionBuffShieldDamage.h"

#include "data/BuffShield.h"
#include "entities/INodeBuffable.h"
#include "gameeffects/GameEffectBuffShieldSetAmount.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Actions {

ActionBuffShieldDamage::ActionBuffShieldDamage(Entities::INodeBuffable* unit, std::shared_ptr<Data::BuffShield> buff,
                                               int damage)
    : ActionItem(unit), buff(std::move(buff)), damage(damage)
{
}

void ActionBuffShieldDamage::ManageGameEffects()
{
    if (!buff) return;
    // With 5 points left and 8 damage, max(-3, 0) gives 0.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBuffShieldSetAmount>(buff, std::max(buff->shieldAmount - damage, 0)));
}

} // namespace Cindral::Dungeon::Actions
