/*
 * Runs a dissolve on the node as a nested routine, then rests before the event ends; the animator
 * is not used.
 */
#include "tools/AnimViewerEventHelmrikAssist.h"

#include "entities/Node.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventHelmrikAssist::AnimViewerEventHelmrikAssist(std::string showName) : AnimViewerEvent(std::move(showName)) {}

std::vector<std::string> AnimViewerEventHelmrikAssist::GetNames() const
{
    return {"Assist"};
}

Brasswick::Engine::Routine AnimViewerEventHelmrikAssist::PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator*)
{
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    Brasswick::Engine::Routine dissolve = Dissolve(model.Get());
    // Yielded rather than started beside this routine, so the 0.4 s rest counts from the end of
    // the dissolve.
    co_yield std::move(dissolve);
    Brasswick::Engine::WaitForSeconds rest(0.4f);
    co_yield rest;
}

} // namespace Cindral::Tools
