/*
 * Keeps a single item in a slot: the old children are cleared before the base class adds the new
 * item, which Clear would otherwise destroy too.
 */
#include "ui/UIPrefabItemContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Dungeon::UI {

void UIPrefabItemContainer::Push(Brasswick::Engine::Transform& item)
{
    if (GetGameObject()->ChildCount() > 0) Clear();
    UIPrefabContainer::Push(item);
    if (auto* rect = item.GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

} // namespace Cindral::Dungeon::UI
