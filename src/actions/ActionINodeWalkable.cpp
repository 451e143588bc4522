#include "actions/ActionINodeWalkable.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "helpers/NodeName.h"
#include "helpers/SearchAllConstraints.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeWalkable::ActionINodeWalkable(Entities::INode* unit, bool walkable) : ActionItem(unit), walkable(walkable) {}

void ActionINodeWalkable::ManageGameEffects()
{
    if (!item) return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeWalkable " + Config::NodeName::Of(item) + (walkable ? " true" : " false"));
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(item);
    if (destroyable && !walkable && !destroyable->IsReviveable() && Config::SearchAllConstraints::Dead(item)) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, walkable, true));
}

} // namespace Cindral::Dungeon::Actions
