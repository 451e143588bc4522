#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class UlmarothRobot;

// The node of the Ulmaroth robot troop: a troop under the kind's own class (metallic, aimed at
// and searched from its template's points by its row), carrying the arm of its flame weapon.
// Template field "brazimorCombustor": the arm's child path (a path
// naming nothing fails the load; none: a warning naming unit and field, and no arm).
class NodeUlmarothRobot : public NodeControllableTroop, public INodeSetupable<UlmarothRobot> {
public:
    NodeUlmarothRobot();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(UlmarothRobot* entity) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The flame weapon's arm, found at preparation: the flame attacks start from it and turn it
    // about the vertical axis during a sweep. Null before preparation or without one.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> brazimorCombustor;

protected:
    void PrepareKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

private:
    std::string brazimorCombustorPath;
};

} // namespace Cindral::Dungeon::Entities
