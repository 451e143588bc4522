/*
 * Has the node's renderer collect its attachment points again, then holds the event for 0.1 s; the
 * animator plays no part.
 */
#include "tools/AnimViewerEventForgewrightRefreshPoints.h"

#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"

namespace Cindral::Tools {

std::vector<std::string> AnimViewerEventForgewrightRefreshPoints::GetNames() const
{
    return {};
}

Brasswick::Engine::Routine AnimViewerEventForgewrightRefreshPoints::PlayEvent(Dungeon::Entities::Node* node,
                                                                              Brasswick::Engine::Animator*)
{
    // Without a node or a renderer the refresh is skipped, but the wait below still runs.
    if (auto* renderer = node ? node->GetNodeRenderer() : nullptr) renderer->RefreshPoints();
    Brasswick::Engine::WaitForSeconds settle(0.1f);
    co_yield settle;
}

} // namespace Cindral::Tools
