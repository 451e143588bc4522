/*
 * Gives a restored boss one of two looks: the shared commander downed look when it can come back,
 * otherwise a single step that acts on its revivable renderer component.
 */
#include "tasks/buffs/TaskLoadDataNodeKyrathiBoss.h"

#include "entities/NodeKyrathiBoss.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "tasks/buffs/TaskLoadDataNodeForgewright.h"
#include "timelines/StepNodeRendererKyrathiBossRevivableLoad.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeKyrathiBoss::Setup()
{
    if (item->IsReviveable()) {
        TaskLoadDataNodeForgewright::AppendDowned(*this, item);
        co_return;
    }
    // A boss without a renderer still gets the step, built with a null component.
    Brasswick::Rendering::NodeRenderer3D* renderer = item->GetNodeRenderer();
    AppendStep(std::make_shared<Timelines::StepNodeRendererKyrathiBossRevivableLoad>(
        renderer ? renderer->Get<Entities::NodeRendererKyrathiBossRevivable>() : nullptr));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
