#include "actions/ActionNodeVexilSorvethOverwatchDeactive.h"

#include "entities/NodeVexilSorveth.h"
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchDeactive.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilSorvethOverwatchDeactive::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilSorvethOverwatchDeactive>(item));
}

} // namespace Cindral::Dungeon::Actions
