#pragma once

#include "entities/NodeConfig.h"
#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Animator;
}

namespace Cindral::Dungeon::Exploration {

// As RoomNodeAnimatorTrigger, but fires its trigger when the object initialisation of the
// battle's objects initialises it, not when it is made. Same scene fields.
class RoomNodeAnimatorTriggerInitialize : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    using TRIGGER = Entities::NodeConfig::TRIGGER;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> refAnimator;
    TRIGGER trigger = TRIGGER::None;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    void Initialize() override;

protected:
    void Awake() override;

private:
    std::string refAnimatorPath;
};

} // namespace Cindral::Dungeon::Exploration
