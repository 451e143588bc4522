/*
 * Takes a keyed label out of the screen HUD container at start; the key must be the same pointer
 * the label was added under, as it serves only as an identity.
 */
#include "timelines/StepHUDTextInfoRemove.h"

#include "blackbox/StepWarnings.h"
#include "ui/mission/UIHudContainer.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTextInfoRemove::StepHUDTextInfoRemove(Cindral::Dungeon::UI::UIHudContainer* hudContainer, const void* id)
    : hudContainer(hudContainer), id(id)
{
}

void StepHUDTextInfoRemove::Start()
{
    Cindral::Dungeon::UI::UIHudContainer* container = hudContainer.Get();
    if (!container) {
        Blackbox::Steps::StepWarnings::Missing(*this, "HUD container");
        return;
    }
    container->Remove(id);
}

} // namespace Cindral::Dungeon::Timelines
