/*
 * Sets the playback speed at start. The controller is looked up then, not at construction, because
 * it may go while the step is queued; in that case a warning replaces the change.
 */
#include "blackbox/StepAnimatorSetSpeed.h"

#include "blackbox/StepWarnings.h"
#include "platform/animation/Animator.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepAnimatorSetSpeed::StepAnimatorSetSpeed(Brasswick::Engine::Animator* animator, float value)
    : StepItem(animator), value(value)
{
}

void StepAnimatorSetSpeed::Start()
{
    Brasswick::Engine::Animator* animator = item.Get();
    if (!animator) {
        StepWarnings::Missing(*this, "animation controller");
        return;
    }
    animator->SetSpeed(value);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
