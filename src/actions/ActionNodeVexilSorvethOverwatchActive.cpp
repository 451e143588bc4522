#include "actions/ActionNodeVexilSorvethOverwatchActive.h"

#include "entities/NodeVexilSorveth.h"
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchActive.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilSorvethOverwatchActive::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilSorvethOverwatchActive>(item, watchedPoint - item->GetPosition()));
}

} // namespace Cindral::Dungeon::Actions
