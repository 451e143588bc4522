#include "actions/ActionINodeSkillableMoveFactory.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeSkillableMoveFactory::ManageGameEffects()
{
    if (!item) return;
    using Blackbox::StandInText;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableMoveFactory " + Config::NodeName::Of(item) + " " +
                                 StandInText::Number(destination.x) + " " + StandInText::Number(destination.z) + " " +
                                 StandInText::Number(speed));
    auto* movable = dynamic_cast<Entities::INodeMovable*>(item);
    Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const Grids::Grid* grid = movable && grids ? grids->GetGrid(movable->GetGrid()) : nullptr;
    if (Grids::GridNode* cell = grid ? grid->GetNode(destination) : nullptr) item->SetGridNode(cell);
    item->SetPosition(destination);
    if (Entities::Node* node = item->Get(); node && node->GetGameObject()) {
        node->GetGameObject()->GetTransform().SetPosition(destination);
    }
}

} // namespace Cindral::Dungeon::Actions
