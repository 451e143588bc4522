/*
 * Hands the stored amount to the currency counter found at start, through Initialize and not Add,
 * and skips it when there is no counter.
 */
#include "timelines/StepUIResourceDataInitialize.h"

#include "ui/mission/UIManager.h"
#include "ui/mission/UIResourceNoctrine.h"

namespace Cindral::Dungeon::Timelines {

StepUIResourceDataInitialize::StepUIResourceDataInitialize(int value) : value(value) {}

void StepUIResourceDataInitialize::Start()
{
    if (auto* counter = Found(UI::UIManager::GetUI<UI::UIResourceNoctrine>(), "UIResourceNoctrine")) {
        counter->Initialize(value);
    }
}

} // namespace Cindral::Dungeon::Timelines
