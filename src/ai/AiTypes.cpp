#include "ai/AiTypes.h"

// Find, side and unit-list nodes
#include "ai/FindFurthestUnitTarget.h"
#include "ai/FindLoneliestTarget.h"
#include "ai/FindMostArmorUnitTarget.h"
#include "ai/GetActiveINodeControllable.h"
#include "ai/GetActiveMites.h"
#include "ai/GetActiveVexilLords.h"
#include "ai/SelectNodeCharacter.h"
#include "ai/UnitTargetGetAllActiveEnemies.h"
#include "ai/UnitTargetGetAllRevivable.h"
#include "ai/UnitTargetPopTargetFromTargetList.h"
#include "ai/UnitTargetSortTargetListByDistance.h"
#include "ai/UnitTargetSortTargetListForgewrightPriority.h"
#include "ai/UnitTargetSortTargetListLowestHP.h"
#include "ai/UnitTargetSortTargetListRandom.h"

#include "ai/ConditionalSetPlayer.h"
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

    // Find, side and unit-list nodes
    ok &= nodes.Register<FindFurthestUnitTarget>("FindFurthestUnitTarget");
    ok &= nodes.Register<FindMostArmorUnitTarget>("FindMostArmorUnitTarget");
    ok &= nodes.Register<FindLoneliestTarget>("FindLoneliestTarget");
    ok &= nodes.Register<GetActiveINodeControllable>("GetActiveINodeControllable");
    ok &= nodes.Register<GetActiveVexilLords>("GetActiveVexilLords");
    ok &= nodes.Register<GetActiveMites>("GetActiveMites");
    ok &= nodes.Register<SelectNodeCharacter>("SelectNodeCharacter");
    ok &= nodes.Register<UnitTargetGetAllActiveEnemies>("UnitTargetGetAllActiveEnemies");
    ok &= nodes.Register<UnitTargetGetAllRevivable>("UnitTargetGetAllRevivable");
    ok &= nodes.Register<UnitTargetSortTargetListByDistance>("UnitTargetSortTargetListByDistance");
    ok &= nodes.Register<UnitTargetSortTargetListLowestHP>("UnitTargetSortTargetListLowestHP");
    ok &= nodes.Register<UnitTargetSortTargetListForgewrightPriority>("UnitTargetSortTargetListForgewrightPriority");
    ok &= nodes.Register<UnitTargetSortTargetListRandom>("UnitTargetSortTargetListRandom");
    ok &= nodes.Register<UnitTargetPopTargetFromTargetList>("UnitTargetPopTargetFromTargetList");

    ok &= kinds.Register<SharedTargetAction>("SharedTargetAction");
    ok &= kinds.Register<SharedListTargetAction>("SharedListTargetAction");
    ok &= kinds.Register<SharedListINodeDestroyable>("SharedListINodeDestroyable");
    ok &= kinds.Register<SharedMiteDestination>("SharedMiteDestination");
    ok &= kinds.Register<SharedListMiteDestination>("SharedListMiteDestination");
    return ok;
}

} // namespace Cindral::Dungeon::AI
