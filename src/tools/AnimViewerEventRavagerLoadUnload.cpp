/*
 * Switches a ravager's weapon in a single step: `heavy` picks which of two component types is
 * looked for under the node, and `load` picks the call made on it. It has no waits and does not
 * touch the animator.
 */
#include "tools/AnimViewerEventRavagerLoadUnload.h"

#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "entities/renderers/NodeRendererMaterialVexilRavagerHeavy.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace Cindral::Tools {

namespace {

// Serves both component types with the same code; a type used here has to offer LoadWeapon and
// UnloadWeapon.
template <class Part>
void LoadOrUnload(Dungeon::Entities::Node* node, bool load)
{
    // A missing node, object or component all end in null, and the event then finishes without
    // doing anything.
    Part* part = node && node->GetGameObject() ? node->GetGameObject()->GetComponentInChildren<Part>(true) : nullptr;
    if (!part) return;
    if (load) {
        part->LoadWeapon();
    } else {
        part->UnloadWeapon();
    }
}

} // namespace

AnimViewerEventRavagerLoadUnload::AnimViewerEventRavagerLoadUnload(std::string showName)
    : AnimViewerEvent(std::move(showName))
{
}

void AnimViewerEventRavagerLoadUnload::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    load = fields.GetBool("load", load);
    heavy = fields.GetBool("heavy", heavy);
}

std::vector<std::string> AnimViewerEventRavagerLoadUnload::GetNames() const
{
    return {"Load/Unload"};
}

Brasswick::Engine::Routine AnimViewerEventRavagerLoadUnload::PlayEvent(Dungeon::Entities::Node* node,
                                                                       Brasswick::Engine::Animator*)
{
    if (heavy) {
        LoadOrUnload<Dungeon::Entities::NodeRendererMaterialVexilRavagerHeavy>(node, load);
    } else {
        LoadOrUnload<Dungeon::Entities::NodeRendererMaterialVexilRavager>(node, load);
    }
    // Nothing is yielded, so this statement is what makes the function a routine.
    co_return;
}

} // namespace Cindral::Tools
