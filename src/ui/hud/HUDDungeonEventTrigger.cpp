#include "ui/hud/HUDDungeonEventTrigger.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void HUDDungeonEventTrigger::Show(Entities::INodeDungeonEvent* node)
{
    nodeEvent = node;
    GetGameObject()->SetActive(node != nullptr);
}

void HUDDungeonEventTrigger::Hide()
{
    nodeEvent = nullptr;
    GetGameObject()->SetActive(false);
}

void HUDDungeonEventTrigger::OnClick()
{
    if (!nodeEvent) return;
    const std::int64_t frame = Brasswick::Engine::Time::FrameCount();
    if (frame == raisedFrame) return;
    raisedFrame = frame;
    InputEvents::OnEventTriggered.Dispatch(nodeEvent);
}

} // namespace Cindral::Dungeon::UI
