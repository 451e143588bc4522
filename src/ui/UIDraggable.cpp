/*
 * Carries an element through one drag: OnBeginDrag records its parent and position and lifts it to
 * its canvas, Update keeps it under the pointer, and OnEndDrag either leaves it in its new parent
 * or sends it home. A drop zone decides which by calling Absorb, which has to happen before
 * OnEndDrag reads the flag.
 */
#include "ui/UIDraggable.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIDragFollow.h"
#include "ui/UIWorldPlacement.h"
#include "ui/buttons/UIStateButton.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void UIDraggable::OnDrag(Engine::PointerEventData&)
{
    // The element follows the pointer in Update, every frame, moved or not.
}

void UIDraggable::OnBeginDrag(Engine::PointerEventData&)
{
    Engine::GameObject& self = *GetGameObject();
    // Parent and position must be read before the move to the canvas below, which changes the
    // parent.
    baseParent = self.Parent();
    basePosition = self.GetTransform().Position();
    SwitchStateButtons(false);
    TakeCasts(false);
    if (Engine::Canvas* canvas = NearestCanvas(self)) {
        if (canvas->GetGameObject() != &self) ReparentKeepingWorld(self, *canvas->GetGameObject());
    }
    // Cleared for each drag, or an earlier successful drop would keep the element from going home
    // after a missed one.
    absorbed = false;
    dragging = true;
    dragCamera = PressCamera(self);
}

void UIDraggable::OnEndDrag(Engine::PointerEventData&)
{
    Engine::GameObject& self = *GetGameObject();
    if (!absorbed) {
        // If the former parent no longer exists, the element stays under the canvas where it was
        // let go.
        if (Engine::GameObject* parent = baseParent.Get()) {
            ReparentKeepingWorld(self, *parent);
            // Reparenting keeps the world position of the release point, so the old position is
            // restored separately.
            PlaceAtWorldPoint(self, basePosition);
            if (auto* rect = parent->GetComponent<Engine::RectTransform>()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }
    TakeCasts(true);
    SwitchStateButtons(true);
    dragging = false;
}

void UIDraggable::Update()
{
    if (dragging) FollowPointer(*GetGameObject(), dragCamera);
}

void UIDraggable::SwitchStateButtons(bool on)
{
    for (UIStateButton* button : GetGameObject()->GetComponents<UIStateButton>()) button->SetEnabled(on);
}

void UIDraggable::TakeCasts(bool on)
{
    if (auto* image = GetGameObject()->GetComponent<Engine::Image>()) image->SetRaycastTarget(on);
}

void UIDraggable::LoadFields(const Engine::FieldReader& fields)
{
    dragChannel = fields.GetInt("dragChannel", dragChannel);
}

} // namespace Cindral::Dungeon::UI
