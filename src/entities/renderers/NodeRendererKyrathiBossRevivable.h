#pragma once

#include "framework/rendering/NodeRenderer3DType.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Animator;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {

// The sect boss's reactor, which lights again when the boss revives. Content field:
// "reactor" (a path below this object to the reactor, which carries an animator).
class NodeRendererKyrathiBossRevivable : public Brasswick::Rendering::NodeRenderer3DType {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> reactor;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> reactorAnimator;

    // Base, then the reactor's animator (a warning naming the unit without one).
    void Initialize(Brasswick::Rendering::NodeRenderer3D* renderer) override;
    // The reactor shows nothing of a knock-out.
    void Dead() {}
    // The "Reanimate" trigger.
    void Revive();
    // Straight to "State2", the state of a boss restored past its revivals.
    void Load();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string reactorPath;
};

} // namespace Cindral::Dungeon::Entities
