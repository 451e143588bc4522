/*
 * Keeps the carried copy under the pointer every frame and destroys its object when the drag ends.
 */
#include "ui/UIDrag.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/UIDragFollow.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void UIDrag::Awake()
{
    // Images left as raycast targets would put the copy between the pointer and whatever lies
    // below it.
    for (Engine::Image* image : GetGameObject()->GetComponentsInChildren<Engine::Image>(true)) {
        image->SetRaycastTarget(false);
    }
}

void UIDrag::Update() { FollowPointer(*GetGameObject(), dragCamera); }

void UIDrag::OnDrag(Engine::PointerEventData&) {}

void UIDrag::OnEndDrag(Engine::PointerEventData&) { Engine::GameObject::Destroy(GetGameObject()); }

} // namespace Cindral::Dungeon::UI
