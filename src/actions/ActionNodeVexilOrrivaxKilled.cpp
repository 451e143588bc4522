/*
 * Queues the boss's death steps on top of the shared destroyable death. Only ManageSteps is
 * overridden, so the state changes come from the base class alone. The steps need the node, and
 * the last one also needs its effect container.
 */
#include "actions/ActionNodeVexilOrrivaxKilled.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepGameObjectScale.h"
#include "entities/NodeVexilOrrivax.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilOrrivaxKilled::ActionNodeVexilOrrivaxKilled(Entities::NodeVexilOrrivax* nodeVexilOrrivax)
    : ActionINodeDestroyableKilled(nodeVexilOrrivax),
      nodeVexilOrrivax(nodeVexilOrrivax)
{}

void ActionNodeVexilOrrivaxKilled::ManageSteps()
{
    if (!nodeVexilOrrivax) return;
    // These two steps come before the container check, so a boss without effects still loses its
    // marker and its presence sound.
    AppendUnselect(nodeVexilOrrivax);
    AppendStep(
        std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(nodeVexilOrrivax->sfxPresenceEvent.get(), 2.0f));
    Brasswick::Engine::GameObject* effects = nodeVexilOrrivax->vfxContainer.Get();
    if (!effects) {
        Brasswick::Engine::Log::Warning("[ActionNodeVexilOrrivaxKilled] " + Config::NodeName::Of(nodeVexilOrrivax) +
                                        " has no effect container; nothing to shrink");
        return;
    }
    // Scales the container object itself to zero on all three axes, so whatever hangs under it
    // shrinks with it.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectScale>(effects, glm::vec3(0.0f), 0.1f,
                                                                      Brasswick::Engine::Ease::InSine));
}

} // namespace Cindral::Dungeon::Actions
