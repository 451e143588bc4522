#include "ui/mission/UIExploEventActionTextEnd.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void UIExploEventActionTextEnd::Initialize(std::shared_ptr<Info> choice, int number)
{
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
}

void UIExploEventActionTextEnd::OnClick()
{
    // No choice stands behind it: the continue sound.
    PlayClickSound();
    InputEvents::OnDialogEventEndActionTriggered.Dispatch();
}

} // namespace Cindral::Dungeon::UI
