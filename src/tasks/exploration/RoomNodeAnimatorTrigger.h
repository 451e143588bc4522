#pragma once

#include "entities/NodeConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Animator;
class GameObject;
}

namespace Cindral::Dungeon::Exploration {

// Sets an animator of a battle room going when the component is made: fires on `refAnimator`
// the trigger named exactly as the member name of `trigger` ("Open" for TRIGGER::Open).
// Scene fields: "refAnimator" (a child path below this object to an object with an animator),
// "trigger" (a member name of NodeConfig::TRIGGER, default "None").
class RoomNodeAnimatorTrigger : public Brasswick::Engine::Component {
public:
    using TRIGGER = Entities::NodeConfig::TRIGGER;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> refAnimator;
    TRIGGER trigger = TRIGGER::None;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Shared with RoomNodeAnimatorTriggerInitialize, which reads the same fields.
    static TRIGGER ReadTrigger(const Brasswick::Engine::FieldReader& fields, TRIGGER fallback);
    // Fires the trigger's member name on the animator, when there is one.
    static void Fire(Brasswick::Engine::Animator* animator, TRIGGER trigger);

protected:
    void Awake() override;

private:
    std::string refAnimatorPath;
};

} // namespace Cindral::Dungeon::Exploration
