#include "ai/AiTypes.h"

#include "ai/ConditionalSetPlayer.h"
#include "ai/GetTargetsInRangeWithMoveSkill.h"
#include "ai/GetTargetsWithMoveNone.h"
#include "ai/MiteDestination.h"
#include "ai/SharedListINodeDestroyable.h"
#include "ai/SharedListMiteDestination.h"
#include "ai/SharedListTargetAction.h"
#include "ai/SharedMiteDestination.h"
#include "ai/SharedTargetAction.h"
#include "ai/UntilTargetListEmptyOrSuccess.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"

namespace Cindral::Dungeon::AI {

bool AiTypes::Register(Brasswick::Engine::BehaviourNodeRegistry& nodes, Brasswick::Engine::SharedVariableKinds& kinds)
{
    bool ok = true;
    ok &= nodes.Register<ConditionalSetPlayer>("ConditionalSetPlayer");
    ok &= nodes.Register<UntilTargetListEmptyOrSuccess>("UntilTargetListEmptyOrSuccess");

    // Plan searches with moves.
    ok &= nodes.Register<GetTargetsInRangeWithMoveSkill>("GetTargetsInRangeWithMoveSkill");
    ok &= nodes.Register<GetTargetsWithMoveNone>("GetTargetsWithMoveNone");

    ok &= kinds.Register<SharedTargetAction>("SharedTargetAction");
    ok &= kinds.Register<SharedListTargetAction>("SharedListTargetAction");
    ok &= kinds.Register<SharedListINodeDestroyable>("SharedListINodeDestroyable");
    ok &= kinds.Register<SharedMiteDestination>("SharedMiteDestination");
    ok &= kinds.Register<SharedListMiteDestination>("SharedListMiteDestination");
    return ok;
}

} // namespace Cindral::Dungeon::AI
