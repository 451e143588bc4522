/*
 * Polls the awaited step on each update; a null step adds no text to ToString.
 */
#include "blackbox/StepWaitStep.h"

namespace Cindral::Dungeon::Blackbox::Steps {

std::string StepWaitStep::ToString() const
{
    return Step::ToString() + " wait for " + (step ? step->ToString() : std::string());
}

bool StepWaitStep::Update(float)
{
    return !step || step->IsCompleted();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
