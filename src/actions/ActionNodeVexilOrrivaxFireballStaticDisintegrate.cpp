/*
 * Queues the node's visual end: a hide step for each direct child, then one effect. The hiding
 * does not depend on the effect, so a missing library or template costs only the burst.
 */
#include "actions/ActionNodeVexilOrrivaxFireballStaticDisintegrate.h"

#include "blackbox/StepGameObjectHide.h"
#include "entities/Node.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilOrrivaxFireballStaticDisintegrate::ActionNodeVexilOrrivaxFireballStaticDisintegrate(
    Entities::NodeVexilOrrivaxFireballStatic* node)
    : ActionINodeDestroyableDisintegrate(node),
      node(node)
{}

void ActionNodeVexilOrrivaxFireballStaticDisintegrate::ManageSteps()
{
    if (!node) return;
    Brasswick::Engine::GameObject* object = node->GetGameObject();
    // The object test is in the loop condition, so a node without a game object skips the hiding
    // and can still burst. With three children, indices 0, 1 and 2 are visited.
    for (std::size_t index = 0; object && index < object->ChildCount(); ++index) {
        if (Brasswick::Engine::GameObject* child = object->GetChild(index)) {
            AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(child));
        }
    }
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->vexilPropDestroyed : std::string();
    // An empty path covers both a missing library and an unset template; the warning says which.
    if (path.empty()) {
        Brasswick::Engine::Log::Warning(
            std::string("[ActionNodeVexilOrrivaxFireballStaticDisintegrate] VFXLibrary.vexilPropDestroyed: ") +
            (library ? "no template" : "no library") + "; no effect");
        // The hide steps queued above stay in place.
        return;
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, node->GetCenterPosition()));
}

} // namespace Cindral::Dungeon::Actions
