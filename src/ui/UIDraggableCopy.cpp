/*
 * Starts a drag on a copy instead of the original. OnBeginDrag builds a look-alike under the
 * nearest canvas, gives it a UIDrag with the canvas's camera and hands the running drag over to it
 * through the event data. From then on UIDrag moves the copy and finally destroys it, while the
 * original is never changed.
 */
#include "ui/UIDraggableCopy.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIDrag.h"
#include "ui/UIDragFollow.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

namespace {

// The look of the object as a new object under `parent`: its rectangle and its image.
Engine::GameObject& CopyLook(const Engine::GameObject& source, Engine::GameObject& parent)
{
    Engine::GameObject& copy = *parent.CreateChild(source.Name());
    auto* rect = copy.AddComponent<Engine::RectTransform>();
    if (const auto* from = source.GetComponent<Engine::RectTransform>()) {
        rect->SetAnchorMin(from->AnchorMin());
        rect->SetAnchorMax(from->AnchorMax());
        rect->SetPivot(from->Pivot());
        rect->SetSizeDelta(from->SizeDelta());
        // These values are relative to the parent, which is now the canvas, so the copy can start
        // away from the original until UIDrag moves it to the pointer.
        rect->SetAnchoredPosition(from->AnchoredPosition());
    }
    if (const auto* image = source.GetComponent<Engine::Image>()) {
        auto* drawn = copy.AddComponent<Engine::Image>();
        drawn->SetSprite(image->GetSprite(), image->SpriteName());
        drawn->SetColor(image->GetColor());
    }
    copy.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return copy;
}

} // namespace

void UIDraggableCopy::OnBeginDrag(Engine::PointerEventData& eventData)
{
    Engine::GameObject& self = *GetGameObject();
    Engine::Canvas* canvas = NearestCanvas(self);
    // Without a canvas the event is left as it is and no copy appears.
    if (!canvas) return;
    Engine::GameObject& copy = CopyLook(self, *canvas->GetGameObject());
    copy.AddComponent<UIDraggableCopy>()->SetEnabled(false);
    copy.AddComponent<UIDrag>()->SetDragCamera(PressCamera(self));
    // The drag's target becomes the copy, so its end reaches UIDrag rather than the original.
    // UIDroppable looks for a UIDraggable on this object, finds none and ignores it.
    eventData.pointerDrag = &copy;
}

void UIDraggableCopy::OnDrag(Engine::PointerEventData&)
{
    // The copy carries the drag from its first frame on.
}

} // namespace Cindral::Dungeon::UI
