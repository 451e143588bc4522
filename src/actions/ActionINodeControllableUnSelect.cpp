#include "actions/ActionINodeControllableUnSelect.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableUnSelect::ManageGameEffects()
{
    Entities::Node* node = item ? item->Get() : nullptr;
    Blackbox::StandInCalls::Note("ActionINodeControllableUnSelect " +
                                 (node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("none")));
}

} // namespace Cindral::Dungeon::Actions
