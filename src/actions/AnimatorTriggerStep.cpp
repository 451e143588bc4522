/*
 * Builds a callback step that defers the trigger until the timeline reaches it.
 */
#include "actions/AnimatorTriggerStep.h"

#include "blackbox/StepCallback.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Actions {

std::shared_ptr<Blackbox::Steps::IStep> AnimatorTriggerStep(Brasswick::Engine::Animator* animator,
                                                            Entities::NodeConfig::TRIGGER trigger)
{
    // The model may be destroyed before the step runs, so the lambda holds a reference it can test
    // instead of the raw pointer.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> held(animator);
    // The name is resolved now and captured by copy.
    std::string name = Entities::NodeConfig::ToString(trigger);
    return std::make_shared<Blackbox::Steps::StepCallback>([held, name] {
        if (Brasswick::Engine::Animator* found = held.Get()) found->SetTrigger(name);
    });
}

} // namespace Cindral::Dungeon::Actions
