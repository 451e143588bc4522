/*
 * Applies experience to a commander through a game effect.
 */
#include "actions/ActionNodeForgewrightXpAdd.h"

#include "gameeffects/GameEffectNodeForgewrightXpAdd.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeForgewrightXpAdd::ManageGameEffects()
{
    // Without a commander no effect is created.
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeForgewrightXpAdd>(item, xp));
}

} // namespace Cindral::Dungeon::Actions
