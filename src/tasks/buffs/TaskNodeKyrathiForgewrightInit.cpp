/*
 * Runs as one straight coroutine whose single yield parts the building of the model from the
 * refreshes that depend on it.
 */
#include "tasks/buffs/TaskNodeKyrathiForgewrightInit.h"

#include "entities/Node.h"
#include "entities/NodeKyrathiForgewright.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/rendering/NodeRenderer3D.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodeKyrathiForgewrightInit::Execute()
{
    if (!item) co_return;
    item->SpawnModel();
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
    item->RefreshModel();
    Entities::Node* node = item->Get();
    // A missing node or renderer skips just the point refresh; the model itself has been refreshed
    // by then.
    if (auto* renderer = node ? node->GetNodeRenderer() : nullptr) renderer->RefreshPoints();
}

} // namespace Cindral::Dungeon::Buffs::Tasks
