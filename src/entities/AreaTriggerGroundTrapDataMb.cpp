/*
 * Connects a placement component to its ground trap and fills the trap's record from the authored
 * settings. The trap comes either from a path or directly through SetNode. Setup and the authoring
 * aid both ask GetNode, which resolves the path on first need and keeps the result.
 */
#include "entities/AreaTriggerGroundTrapDataMb.h"

#include "entities/AreaTriggerGroundTrap.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

void AreaTriggerGroundTrapDataMb::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AreaTriggerDataMb::LoadFields(fields);
    nodePath = fields.GetString("node", nodePath);
}

void AreaTriggerGroundTrapDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    AreaTriggerDataMb::CheckFieldPaths(fields);
    if (nodePath.empty()) return;
    Brasswick::Engine::GameObject* object = FindBelow(nodePath);
    if (!object) {
        fields.Fail("node", "no object '" + nodePath + "'");
    } else if (!object->GetComponent<AreaTriggerGroundTrap>()) {
        fields.Fail("node", "object '" + nodePath + "' has no AreaTriggerGroundTrap");
    }
}

AreaTriggerGroundTrap* AreaTriggerGroundTrapDataMb::GetNode() const
{
    // The path is consulted only while the reference is empty: a trap once found is not searched
    // for again, and a failed lookup is repeated on the next call.
    if (!node.Get() && !nodePath.empty() && GetGameObject()) {
        if (Brasswick::Engine::GameObject* object = FindBelow(nodePath)) node = object->GetComponent<AreaTriggerGroundTrap>();
    }
    return node.Get();
}

void AreaTriggerGroundTrapDataMb::SetNode(AreaTriggerGroundTrap* value)
{
    node = value;
    // With the path left in place, setting null would bring the old trap back at the next GetNode.
    nodePath.clear();
}

void AreaTriggerGroundTrapDataMb::Setup()
{
    AreaTriggerGroundTrap* trap = GetNode();
    // Also reached when no path was authored, since CheckFieldPaths lets an empty one through.
    if (!trap) {
        Brasswick::Engine::Log::Warning(GetGameObject()->Name() + " needs a AreaTriggerGroundTrap!");
        return;
    }
    SetupData(*trap->GetAreaTriggerData());
}

void AreaTriggerGroundTrapDataMb::OnInspectorGUI()
{
    if (AreaTriggerGroundTrap* trap = GetNode()) GetTransform()->SetPosition(trap->GetTransform()->Position());
}

} // namespace Cindral::Dungeon::Entities
