#pragma once

#include "framework/Delegates/Event.h"
#include "hub/ISelectableSlot.h"
#include "platform/physics/IMouseHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Cindral::Scene {
class StarholdTroopSlot;
}

namespace Cindral::Hub {

class EntityData;

// The press button on a troop model of the team deck: holding the pointer down on it shows the
// best troop of the slot's kind until the press is released; resting on it does nothing.
// Nothing while the hub is locked or the kind is not unlocked.
// Its events are shared by every such button and carry which information panel should show
// the troop. Listeners subscribe while they are enabled and must unsubscribe in OnDisable (and
// OnDestroy when they can be destroyed while enabled).
// Fields: "rolloverMr" (child path of the highlight's MeshRenderer), "useRightPanel" (bool).
class HUDStarholdTeamTroopSlotButton : public Brasswick::Engine::Component,
                                       public Brasswick::Engine::IMouseHandler,
                                       public ISelectableSlot {
public:
    static constexpr const char* kRolloverSound = "event:/UI/M_UI_SFX_rollover_sur_personnages";

    static inline Brasswick::Delegates::Event<std::shared_ptr<EntityData>, bool> OnEnter;
    static inline Brasswick::Delegates::Event<bool> OnExit;

    std::string rolloverMr;
    bool useRightPanel = false;

    Brasswick::Engine::Transform* SlotTransform() override { return GetTransform(); }
    void OnMouseEnter() override {}
    void OnMouseExit() override {}
    void OnMouseDown() override { Enter(); }
    void OnMouseUp() override { Exit(); }

    // The press began, and ended.
    void Enter();
    void Exit();

    // The troop slot above the button, found on first use; null without one.
    Scene::StarholdTroopSlot* Slot();
    Brasswick::Engine::GameObject* Rollover() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    // The hub is unlocked and the slot's kind is unlocked.
    bool CanPress();

    Brasswick::Engine::ObjectRef<Scene::StarholdTroopSlot> slot;
};

} // namespace Cindral::Hub
