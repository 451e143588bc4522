#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Hub {

class UIEquipment;

// A customisation slot of the hub: the place an equipment item is plugged into.
class UIStarholdCustomizationSlot : public Brasswick::Engine::Component {
public:
    // The item plugged into the slot; set while an item is plugged, null when the slot is empty.
    Brasswick::Engine::ObjectRef<UIEquipment> uiEquipment;

    // The item shown in the slot, or null when the slot is empty.
    UIEquipment* UiEquipment() const { return uiEquipment.Get(); }
};

} // namespace Cindral::Hub
