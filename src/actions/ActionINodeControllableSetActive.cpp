#include "actions/ActionINodeControllableSetActive.h"

#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableSetActive::ManageGameEffects()
{
    if (item) item->SetActive(value);
}

} // namespace Cindral::Dungeon::Actions
