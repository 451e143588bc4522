#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string_view>

namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Scene {

// On a swarm unit: forwards the named triggers of the swarm's own clip to the animator of every
// member model of its renderer (the renderer on the same object). The clip calls the
// operations by name through its events (function "Walk", "Hurt_End", ...); a swarm without
// members ignores them. A unit without a renderer warns once and relays nothing.
class AnimationTrigger : public Brasswick::Engine::Component, public Brasswick::Engine::AnimationEventReceiver {
public:
    // Every trigger the relay knows, in the order of its operations.
    static constexpr std::string_view TRIGGERS[] = {
        "Awake_End", "Walk", "Walk_End", "Attack_FeederMandibles", "Dodge", "Hurt_Melee", "Hurt_Melee_Death",
        "Hurt_Range", "Hurt_Range_Death", "Hurt_End", "Pushback", "Pushback_Death", "Pushback_End"};

    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3D> nodeRenderer;

    void Trigger(std::string_view trigger);

    void Awake_End() { Trigger("Awake_End"); }
    void Walk() { Trigger("Walk"); }
    void Walk_End() { Trigger("Walk_End"); }
    void Attack_FeederMandibles() { Trigger("Attack_FeederMandibles"); }
    void Dodge() { Trigger("Dodge"); }
    void Hurt_Melee() { Trigger("Hurt_Melee"); }
    void Hurt_Melee_Death() { Trigger("Hurt_Melee_Death"); }
    void Hurt_Range() { Trigger("Hurt_Range"); }
    void Hurt_Range_Death() { Trigger("Hurt_Range_Death"); }
    void Hurt_End() { Trigger("Hurt_End"); }
    void Pushback() { Trigger("Pushback"); }
    void Pushback_Death() { Trigger("Pushback_Death"); }
    void Pushback_End() { Trigger("Pushback_End"); }

    void OnAnimationEvent(std::string_view function, std::string_view argument) override;

protected:
    void Awake() override;

private:
    bool warned = false;
};

} // namespace Cindral::Scene
