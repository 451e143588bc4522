/*
 * Walks from the holder through its renderer to the look switch and sets it, with no step on the
 * timeline.
 */
#include "tasks/buffs/TaskBuffVanthornAdd.h"

#include "entities/INodeBuffable.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"
#include "scene/NodeHalvanniVanguardVanthornSwitch.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffVanthornAdd::Execute()
{
    Entities::INodeBuffable* holder = GetNodeBuffable();
    // A null at one link makes the next null too, so the single test of `look` covers the whole
    // chain.
    Brasswick::Rendering::NodeRenderer3D* renderer = holder ? holder->GetNodeRenderer() : nullptr;
    Brasswick::Engine::GameObject* object = renderer ? renderer->GetGameObject() : nullptr;
    auto* look = object ? object->GetComponentInChildren<Scene::NodeHalvanniVanguardVanthornSwitch>(true) : nullptr;
    if (look) look->SetVanthorn();
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
