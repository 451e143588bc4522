/*
 * Reparents a dropped item of the slot's own channel to the slot, centres it there, and marks it
 * as taken.
 */
#include "platform/ui/DemoDropSlot.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/DemoDragItem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Brasswick::Engine {

void DemoDropSlot::OnDrop(PointerEventData& eventData)
{
    GameObject* dragged = eventData.pointerDrag.Get();
    auto* item = dragged ? dragged->GetComponent<DemoDragItem>() : nullptr;
    auto* rect = dragged ? dragged->GetComponent<RectTransform>() : nullptr;
    if (!item || !rect || item->Channel() != channel) return;
    rect->SetParent(GetGameObject()->GetComponent<RectTransform>(), false);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // EventSystem sends the drop before the end of the drag, so this flag is already set when the
    // item's OnEndDrag runs.
    item->Absorb();
}

void DemoDropSlot::LoadFields(const FieldReader& fields) { channel = fields.GetString("channel", channel); }

} // namespace Brasswick::Engine
