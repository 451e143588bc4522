#pragma once

#include "hub/SLOT.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IDropHandler.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Hub {

class UIEquipment;

// A customisation slot of the hub: the place an equipment item is plugged into. Here: its kind,
// the item it holds and the drop of a dragged item, which the customisation window decides.
class UIStarholdCustomizationSlot : public Brasswick::Engine::Component, public Brasswick::Engine::IDropHandler {
public:
    // The commander's body slot this socket stands for (authored as its number).
    SLOT slot = SLOT::NONE;
    // The item plugged into the slot; set while an item is plugged, null when the slot is empty.
    Brasswick::Engine::ObjectRef<UIEquipment> uiEquipment;

    // The item shown in the slot, or null when the slot is empty.
    UIEquipment* UiEquipment() const { return uiEquipment.Get(); }

    // The slot shows the commander's part (a plugged item of its own), or shows empty; silent.
    void Init(std::shared_ptr<Dungeon::Data::IEquipment> equipment);
    // The slot takes the plugged item: it sits on the slot's centre.
    void Equip(UIEquipment& item);
    // The slot shows empty again (the item itself goes on its own).
    void UnEquip();

    // Unless the hub is locked, a dropped item made for this slot kind asks the customisation
    // window (the one above the slot) to plug it here; a refusal leaves the slot as it was.
    void OnDrop(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
