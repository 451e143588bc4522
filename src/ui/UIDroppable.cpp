/*
 * Accepts a dropped UIDraggable whose channel equals its own by making it a child and marking it
 * absorbed, so that its OnEndDrag doesn't send it back.
 */
#include "ui/UIDroppable.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIDraggable.h"
#include "ui/UIWorldPlacement.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void UIDroppable::OnDrop(Engine::PointerEventData& eventData)
{
    Engine::GameObject* dragged = eventData.pointerDrag.Get();
    auto* element = dragged ? dragged->GetComponent<UIDraggable>() : nullptr;
    // Anything refused here is left untouched, and a UIDraggable then returns home by itself.
    if (!element || element->dragChannel != channel) return;
    ReparentKeepingWorld(*dragged, *GetGameObject());
    element->Absorb();
    if (auto* rect = GetGameObject()->GetComponent<Engine::RectTransform>()) {
        // Rebuilt at once rather than marked for later, so the new child is laid out before OnDrop
        // returns.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void UIDroppable::LoadFields(const Engine::FieldReader& fields) { channel = fields.GetInt("channel", channel); }

} // namespace Cindral::Dungeon::UI
