/*
 * Lets a unit's template choose the points it is aimed at and searches from. LoadFields reads the
 * paths, CheckFieldPaths rejects those that name no child, and PrepareKind resolves them to
 * objects once. The getters then use the resolved objects, falling back to the troop's answer for
 * each point separately.
 */
#include "entities/NodeControllableTroopMachine.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <initializer_list>
#include <utility>

namespace Cindral::Dungeon::Entities {

Brasswick::Engine::GameObject* NodeControllableTroopMachine::GetDefaultHitPoint() const
{
    if (Brasswick::Engine::GameObject* point = defaultHitPoint.Get()) return point;
    return NodeControllableTroop::GetDefaultHitPoint();
}

Brasswick::Engine::GameObject* NodeControllableTroopMachine::GetDefaultSearchPoint() const
{
    if (Brasswick::Engine::GameObject* point = defaultSearchPoint.Get()) return point;
    return NodeControllableTroop::GetDefaultSearchPoint();
}

void NodeControllableTroopMachine::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeControllableTroop::LoadFields(fields);
    // The current path is passed as the fallback value for a template that does not give the
    // field.
    defaultHitPointPath = fields.GetString("defaultHitPoint", defaultHitPointPath);
    defaultSearchPointPath = fields.GetString("defaultSearchPoint", defaultSearchPointPath);
}

void NodeControllableTroopMachine::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeControllableTroop::CheckFieldPaths(fields);
    for (const auto& [field, path] : {std::pair{"defaultHitPoint", &defaultHitPointPath},
                                      std::pair{"defaultSearchPoint", &defaultSearchPointPath}}) {
        // An empty path passes here, since the field is optional; it leads to a warning at
        // preparation instead.
        if (!path->empty() && !GetGameObject()->FindChild(*path)) fields.Fail(field, "no child '" + *path + "'");
    }
}

Brasswick::Engine::GameObject* NodeControllableTroopMachine::FindTemplatePoint(const std::string& path, const char* field) const
{
    Brasswick::Engine::GameObject* point = path.empty() ? nullptr : GetGameObject()->FindChild(path);
    if (!point) {
        // The child path is added only when there is one, so the message tells an unset field from
        // a path that finds nothing.
        Brasswick::Engine::Log::Warning("Unit " + Describe() + ": no '" + field + "' in its template" +
                                        (path.empty() ? std::string() : " (no child '" + path + "')"));
    }
    return point;
}

void NodeControllableTroopMachine::PrepareKind()
{
    NodeControllableTroop::PrepareKind();
    // Must follow LoadFields, which supplies the paths; a null result leaves the getter on its
    // fallback.
    defaultHitPoint = FindTemplatePoint(defaultHitPointPath, "defaultHitPoint");
    defaultSearchPoint = FindTemplatePoint(defaultSearchPointPath, "defaultSearchPoint");
}

} // namespace Cindral::Dungeon::Entities
