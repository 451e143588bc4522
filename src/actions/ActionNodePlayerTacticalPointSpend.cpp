#include "actions/ActionNodePlayerTacticalPointSpend.h"

#include "blackbox/StandInCalls.h"
#include "gameeffects/GameEffectNodePlayerTacticalPointSpend.h"

#include <string>

namespace Cindral::Dungeon::Actions {

ActionNodePlayerTacticalPointSpend::ActionNodePlayerTacticalPointSpend(Entities::NodePlayer* side,
                                                                       Entities::INode* spender, int tacticalPoint,
                                                                       bool displayVfx)
    : ActionItem(side),
      spender(spender),
      tacticalPoint(tacticalPoint),
      displayVfx(displayVfx)
{
}

void ActionNodePlayerTacticalPointSpend::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerTacticalPointSpend>(item, tacticalPoint));
}

void ActionNodePlayerTacticalPointSpend::ManageSteps()
{
    Blackbox::StandInCalls::Note("ActionNodePlayerTacticalPointSpend " + std::to_string(tacticalPoint) +
                                 (displayVfx && spender ? " vfx" : " novfx"));
}

} // namespace Cindral::Dungeon::Actions
