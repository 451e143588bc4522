/*
 * Start switches the root supplied by the subclass, and Update reads from the miss report whether
 * the step is over.
 */
#include "timelines/StepViewRoot.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

void StepViewRoot::Start()
{
    if (Brasswick::Engine::GameObject* root = Root()) {
        root->SetActive(active);
    } else {
        missing.Report(*this, RootName());
    }
}

bool StepViewRoot::Update(float)
{
    // With a root found nothing was reported, so the first call returns true.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
