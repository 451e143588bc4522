#include "ui/mission/UIExploEventActionTextEnd.h"

namespace Cindral::Dungeon::UI {

void UIExploEventActionTextEnd::Initialize(std::shared_ptr<Info> choice, int number)
{
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
}

} // namespace Cindral::Dungeon::UI
