/*
 * Lets an object be dragged around its canvas and puts it back afterwards unless it was absorbed.
 * The start of the drag records the parent and position that the end restores, and raycasts on its
 * graphic are off in between.
 */
#include "platform/ui/DemoDragItem.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Brasswick::Engine {

void DemoDragItem::OnBeginDrag(PointerEventData&)
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    if (!rect || !canvas) return;
    home = GetGameObject()->Parent();
    // Saved before the reparenting below, because an anchored position has meaning just under its
    // own parent.
    homePosition = rect->AnchoredPosition();
    absorbed = false;
    // On top of everything while carried, and out of the drop's ray cast.
    rect->SetParent(canvas->RootCanvas()->GetGameObject()->GetComponent<RectTransform>(), true);
    if (auto* graphic = GetGameObject()->GetComponent<Graphic>()) graphic->SetRaycastTarget(false);
}

void DemoDragItem::OnDrag(PointerEventData& eventData)
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    if (!rect || !canvas) return;
    // The delta is divided by the scale to get canvas units: 30 pixels at scale 1.5 move the item
    // by 20.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + eventData.delta / canvas->ScaleFactor());
}

void DemoDragItem::OnEndDrag(PointerEventData&)
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    // If absorbed was set during the drag, the item stays where it is now parented.
    if (!absorbed && rect && home) {
        // The parent comes first, since the saved position is relative to it.
        rect->SetParent(home->GetComponent<RectTransform>(), false);
        rect->SetAnchoredPosition(homePosition);
    }
    if (auto* graphic = GetGameObject()->GetComponent<Graphic>()) graphic->SetRaycastTarget(true);
}

void DemoDragItem::LoadFields(const FieldReader& fields) { channel = fields.GetString("channel", channel); }

} // namespace Brasswick::Engine
