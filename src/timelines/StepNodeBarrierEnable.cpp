/*
 * Forwards to the barrier's own Enable in an instant step, so the step does not wait for the
 * effects.
 */
#include "timelines/StepNodeBarrierEnable.h"

#include "entities/NodeBarrier.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierEnable::StepNodeBarrierEnable(Entities::NodeBarrier* node) : node(node)
{
    SetInstant();
}

void StepNodeBarrierEnable::Start()
{
    // Looked up at start, as the barrier may have gone since construction.
    Entities::NodeBarrier* live = node.Get();
    if (!live) {
        Brasswick::Engine::Log::Error("StepNodeBarrierEnable: the NodeBarrier is gone; nothing is shown");
        return;
    }
    live->Enable();
}

} // namespace Cindral::Dungeon::Timelines
