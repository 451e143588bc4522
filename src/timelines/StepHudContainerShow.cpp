/*
 * Resolves the container component when queued and activates its object at start, telling a layer
 * that was never there from one that has since gone.
 */
#include "timelines/StepHudContainerShow.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/mission/UIHudContainer.h"

namespace Cindral::Dungeon::Timelines {

namespace {
// Null both for a null object and for an object without the component, so a step can carry a real
// name yet count as queued without a container.
UI::UIHudContainer* ContainerOf(Brasswick::Engine::GameObject* object)
{
    return object ? object->GetComponent<UI::UIHudContainer>() : nullptr;
}
} // namespace

StepHudContainerShow::StepHudContainerShow(Brasswick::Engine::GameObject* container)
    : StepItem(Brasswick::Engine::ObjectRef<UI::UIHudContainer>(ContainerOf(container))),
      containerName(container ? container->Name() : std::string("(none)")),
      queuedWithContainer(item.Get() != nullptr)
{
}

void StepHudContainerShow::Start()
{
    UI::UIHudContainer* container = item.Get();
    // A screen without that layer has nothing to switch; one that went since is an error.
    if (!container && !queuedWithContainer) return;
    if (!container) {
        missing = true;
        Brasswick::Engine::Log::Error("[StepHudContainerShow] the HUD container '" + containerName + "' is missing or destroyed; the step ends");
        return;
    }
    container->GetGameObject()->SetActive(true);
}

bool StepHudContainerShow::Update(float)
{
    // The count is compared before it grows: after a miss the first call tests 0 >= 1 and waits,
    // the second tests 1 >= 1 and finishes.
    return !missing || framesSinceMissing++ >= 1;
}

} // namespace Cindral::Dungeon::Timelines
