#include "ui/mission/UIExploEventActionText.h"

namespace Cindral::Dungeon::UI {

void UIExploEventActionText::Initialize(std::shared_ptr<Info> choice, int number)
{
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
}

} // namespace Cindral::Dungeon::UI
