#include "actions/ActionINodeLumivellableInLumivellRange.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeLumivellable.h"
#include "gameeffects/GameEffectINodeLumivellableInLumivellRange.h"
#include "helpers/NodeName.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeLumivellableInLumivellRange::ManageGameEffects()
{
    if (!item) return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeLumivellableInLumivellRange " + Config::NodeName::Of(item) +
                                 (!inLumivellRange ? " out" : mainRange ? " in main" : " in weak"));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeLumivellableInLumivellRange>(item, inLumivellRange,
                                                                                              mainRange));
}

} // namespace Cindral::Dungeon::Actions
