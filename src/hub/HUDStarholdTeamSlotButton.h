#pragma once

#include "framework/Delegates/Event.h"
#include "hub/IClickableSlot.h"
#include "hub/ISelectableSlot.h"
#include "platform/physics/IMouseHandler.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::Hub {

class EntityData;
class StarholdTeamSlot;

// The pointer button on a commander position of the team deck: a collider on the button's own
// object and a highlight mesh. Pointing at the commander highlights it and raises OnEnter,
// clicking it raises OnBtnSlotClick; none of it while the hub is locked or the slot is empty.
// Its events are shared by every such button. Listeners subscribe while they are enabled and
// must unsubscribe in OnDisable (and OnDestroy when they can be destroyed while enabled): a
// raise calls every listener still subscribed, and a listener is never called after it left.
// Fields: "rolloverMr" (child path of the highlight's MeshRenderer).
class HUDStarholdTeamSlotButton : public Brasswick::Engine::Component,
                                  public Brasswick::Engine::IMouseHandler,
                                  public ISelectableSlot,
                                  public IClickableSlot {
public:
    static constexpr const char* kRolloverSound = "event:/UI/M_UI_SFX_rollover_sur_personnages";

    // A commander was clicked: its index in the hub team list.
    static inline Brasswick::Delegates::Event<int> OnBtnSlotClick;
    // The pointer came onto a commander, and left it.
    static inline Brasswick::Delegates::Event<std::shared_ptr<EntityData>> OnEnter;
    static inline Brasswick::Delegates::Event<> OnExit;

    std::string rolloverMr;

    Brasswick::Engine::Transform* SlotTransform() override { return GetTransform(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseUpAsButton() override;

    // The commander position above the button, or null.
    StarholdTeamSlot* Slot() const;
    // The highlight's object, or null without one.
    Brasswick::Engine::GameObject* Rollover() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    // The hub is unlocked and the slot holds a commander.
    bool CanPoint() const;
};

} // namespace Cindral::Hub
