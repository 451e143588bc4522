#pragma once

#include "entities/NodeControllableTroop.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
}

namespace Cindral::Dungeon::Entities {

// A troop machine: metallic as its definition says, aimed at and searching from points its
// template names. Template fields "defaultHitPoint" and "defaultSearchPoint": child paths
// under the unit's object (a path naming nothing fails the load). A template without one gets
// a warning naming unit and field at preparation; the unit then answers as a troop does (its
// first "_HIT_" point, its own object).
class NodeControllableTroopMachine : public NodeControllableTroop {
public:
    bool IsMetalic() const override { return NodeControllable::IsMetalic(); }
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override;
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void PrepareKind() override;
    // A child of the unit's object by the template's path; with no path, a warning naming the
    // unit and the field, and null.
    Brasswick::Engine::GameObject* FindTemplatePoint(const std::string& path, const char* field) const;

    std::string defaultHitPointPath;
    std::string defaultSearchPointPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> defaultHitPoint;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> defaultSearchPoint;
};

} // namespace Cindral::Dungeon::Entities
