/*
 * Builds a step that fires an animator trigger later, fixing the animator and the trigger's name
 * at the time of the call.
 */
#include "actions/ForgewrightModelTrigger.h"

#include "blackbox/StepCallback.h"
#include "entities/NodeForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Actions {

std::shared_ptr<Blackbox::Steps::IStep> ForgewrightModelTrigger(Entities::NodeForgewright& unit,
                                                                Entities::NodeConfig::TRIGGER trigger)
{
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> animator(unit.model ? unit.model->Animator() : nullptr);
    std::string name = Entities::NodeConfig::ToString(trigger);
    // Captures copies, so the step does not depend on the unit still existing. A model given to
    // the unit afterwards is not picked up.
    return std::make_shared<Blackbox::Steps::StepCallback>([animator, name] {
        if (Brasswick::Engine::Animator* found = animator.Get()) found->SetTrigger(name);
    });
}

} // namespace Cindral::Dungeon::Actions
