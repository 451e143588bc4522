/*
 * Turns a blueprint held by shared pointer into a single unlock effect. Everything happens in
 * ManageGameEffects; the side reaches the effect as the inherited item.
 */
#include "tasks/battle/ActionNodePlayerUnlockBlueprint.h"

#include "gameeffects/GameEffectNodePlayerUnlockBlueprint.h"
#include "hub/Blueprint.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionNodePlayerUnlockBlueprint::ActionNodePlayerUnlockBlueprint(Entities::NodePlayer* side,
                                                                 std::shared_ptr<Hub::Blueprint> blueprint)
    : ActionItem(side), blueprint(std::move(blueprint))
{
}

ActionNodePlayerUnlockBlueprint::~ActionNodePlayerUnlockBlueprint() = default;

void ActionNodePlayerUnlockBlueprint::ManageGameEffects()
{
    // Without a blueprint no effect is built, so the action passes with nothing applied and no
    // message.
    if (!blueprint) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerUnlockBlueprint>(item, blueprint));
}

} // namespace Cindral::Dungeon::Battle::Actions
