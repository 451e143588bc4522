#include "tasks/battle/ActionMissionSet.h"

#include "gameeffects/GameEffectNodePlayerMissionSet.h"
#include "hub/Mission.h"
#include "tasks/exploration/DungeonManager.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionMissionSet::ActionMissionSet(std::shared_ptr<Hub::Mission> mission) : ActionItem(std::move(mission)) {}
ActionMissionSet::~ActionMissionSet() = default;

void ActionMissionSet::ManageGameEffects()
{
    // No mission clears the current one; the effect itself refuses a missing subject.
    if (!item) {
        Exploration::DungeonManager::mission = nullptr;
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerMissionSet>(item));
}

} // namespace Cindral::Dungeon::Battle::Actions
