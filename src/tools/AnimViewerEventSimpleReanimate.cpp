/*
 * Plays two animations in a row: a fixed death, then the one in name. Between them, if the parent
 * entity has canRevive set, the model's revivable renderer is told Dead and, 2 s later, Revive.
 * The log covers the second animation alone.
 */
#include "tools/AnimViewerEventSimpleReanimate.h"

#include "entities/Node.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tools/AnimViewerEntity.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventSimpleReanimate::AnimViewerEventSimpleReanimate(std::string showName, std::string name)
    : AnimViewerEvent(std::move(showName)), name(std::move(name))
{
}

void AnimViewerEventSimpleReanimate::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    name = fields.GetString("name", name);
}

std::vector<std::string> AnimViewerEventSimpleReanimate::GetNames() const
{
    return {name};
}

Brasswick::Engine::Routine AnimViewerEventSimpleReanimate::PlayEvent(Dungeon::Entities::Node* node,
                                                                     Brasswick::Engine::Animator* animator)
{
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    // Whatever the revival's own name, it opens on the melee death.
    SetBool(live.Get(), "Hurt_Melee_Death", true);
    Brasswick::Engine::Routine died = WaitUntilPlayed(live.Get());
    co_yield std::move(died);
    const AnimViewerEntity* entity = GetParent();
    if (entity && entity->canRevive) {
        // Looked up after the death has played, through model, since the node may be gone by then.
        // Without a renderer, Dead and Revive are skipped but the 2 s wait still runs.
        Brasswick::Engine::ObjectRef<Dungeon::Entities::NodeRendererVexilRevivable> revivable(
            model ? model->GetGameObject()->GetComponentInChildren<Dungeon::Entities::NodeRendererVexilRevivable>(true)
                  : nullptr);
        if (revivable) revivable->Dead();
        Brasswick::Engine::WaitForSeconds downed(2.0f);
        co_yield downed;
        // Tested again because the renderer can be destroyed during the wait.
        if (revivable) revivable->Revive();
    }
    SetBool(live.Get(), name, true);
    // Taken here, so the death and the 2 s aren't part of the logged time.
    const double start = Brasswick::Engine::Time::TimeSinceStartup();
    // Passes 3.0f as a limit of its own; the wait for the death gives no second argument.
    Brasswick::Engine::Routine revived = WaitUntilPlayed(live.Get(), 3.0f);
    co_yield std::move(revived);
    LogPlayed(start);
    SetBool(live.Get(), name, false);
}

} // namespace Cindral::Tools
