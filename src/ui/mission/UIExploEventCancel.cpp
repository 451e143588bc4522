/*
 * Keeps the event node given on show and passes that same pointer to the close event on click,
 * provided the object has a button and it is interactable.
 */
#include "ui/mission/UIExploEventCancel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void UIExploEventCancel::Show(Entities::INodeDungeonEvent* node)
{
    nodeEvent = node;
    GetGameObject()->SetActive(true);
}

void UIExploEventCancel::OnClick()
{
    const Brasswick::Engine::Button* button = GetGameObject()->GetComponent<Brasswick::Engine::Button>();
    if (!button || !button->IsInteractable()) return;
    InputEvents::OnEventCloseTriggered.Dispatch(nodeEvent);
}

} // namespace Cindral::Dungeon::UI
