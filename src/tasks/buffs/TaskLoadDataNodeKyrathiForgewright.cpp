#include "tasks/buffs/TaskLoadDataNodeKyrathiForgewright.h"

#include "entities/Node.h"
#include "entities/NodeKyrathiForgewright.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "tasks/buffs/TaskLoadDataNodeForgewright.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeKyrathiForgewright::Setup()
{
    // At once, not as steps: the steps below act on the rebuilt model.
    item->RefreshModel();
    if (auto* renderer = item->GetNodeRenderer()) renderer->RefreshPoints();
    TaskLoadDataNodeForgewright::AppendDowned(*this, item);
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
