#include "actions/ActionINodeControllableUnSelect.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "entities/Player.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableUnSelect::ManageGameEffects()
{
    Entities::Node* node = item ? item->Get() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeControllableUnSelect " +
                                 (node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none")));
    // Only the player's side: the cells the unit stands on block paths again.
    const auto side = item ? item->GetPlayer() : nullptr;
    if (side && side->isControllable) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, false, true));
}

} // namespace Cindral::Dungeon::Actions
