#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Exploration {

// A point of a battle room the battle camera jumps to: each time the component is enabled, the
// battle's camera rig is placed at once on the destination (no move tween). Nothing without a
// rig or a destination.
// Scene field: "destination" (a child path below this object).
class RoomCameraPosition : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> destination;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::string destinationPath;
};

} // namespace Cindral::Dungeon::Exploration
