#include "actions/ActionINodeControllableTurnEnd.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableTurnEnd::ManageGameEffects()
{
    Entities::Node* node = item ? item->Get() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeControllableTurnEnd " +
                                 (node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none")));
}

} // namespace Cindral::Dungeon::Actions
