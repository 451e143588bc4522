#include "gameeffects/GameEffectReviveCharacter.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectReviveCharacter::GameEffectReviveCharacter(Entities::INodeDestroyable* nodeDestroyable,
                                                     std::optional<int> overrideLife)
    : nodeDestroyable(nodeDestroyable), overrideLife(std::move(overrideLife))
{
}

void GameEffectReviveCharacter::Apply()
{
    Entities::INodeDestroyable& unit = Require(nodeDestroyable, "unit");
    Entities::EntityLife& life = Require(unit.GetLife(), "life");
    const int max = life.GetMax(Entities::EntityLife::TYPE::HEALTH);
    const int wanted = overrideLife ? *overrideLife : static_cast<int>(std::floor(0.5 * max));
    // Raised to 1 first, then cut to the maximum: a maximum below 1 wins, and the record's own
    // clamp keeps the pool at 0 or more.
    life.Set(Entities::EntityLife::TYPE::HEALTH, std::min(std::max(wanted, 1), max));
    unit.Revive();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
