#include "ui/mission/UIExploEventActionGlyph.h"

namespace Cindral::Dungeon::UI {

void UIExploEventActionGlyph::Initialize(std::shared_ptr<Info> choice, int number)
{
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
}

} // namespace Cindral::Dungeon::UI
