#include "actions/ActionINodeControllableSelect.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "entities/Player.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableSelect::ManageGameEffects()
{
    Entities::Node* node = item ? item->Get() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeControllableSelect " +
                                 (node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none")));
    // Only the player's side: while the player's unit holds the control its own cells do not block its paths.
    const auto side = item ? item->GetPlayer() : nullptr;
    if (side && side->isControllable) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, true, true));
}

} // namespace Cindral::Dungeon::Actions
