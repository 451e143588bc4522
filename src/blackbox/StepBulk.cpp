/*
 * Passes Start, Update and End on to the sub-steps in the order they were added.
 */
#include "blackbox/StepBulk.h"

#include "platform/core/Log.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepBulk& StepBulk::AddStep(std::shared_ptr<Step> step)
{
    // Refusing null here lets the loops below dereference every entry unchecked.
    if (!step) {
        Brasswick::Engine::Log::Warning("[StepBulk] a null step was added; ignored");
        return *this;
    }
    subSteps.push_back(std::move(step));
    return *this;
}

void StepBulk::Start()
{
    for (const std::shared_ptr<Step>& step : subSteps) {
        step->Start();
    }
}

bool StepBulk::Update(float deltaTime)
{
    // Stays true without sub-steps, so an empty bulk has no work to wait for.
    bool all = true;
    // Finished sub-steps are updated too: every one is asked every frame.
    for (const std::shared_ptr<Step>& step : subSteps) {
        // Update stands left of && so that an earlier false cannot short-circuit the call.
        all = step->Update(deltaTime) && all;
    }
    return all;
}

void StepBulk::End()
{
    for (const std::shared_ptr<Step>& step : subSteps) {
        step->End();
    }
}

} // namespace Cindral::Dungeon::Blackbox::Steps
