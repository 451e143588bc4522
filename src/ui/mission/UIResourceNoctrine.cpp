#include "ui/mission/UIResourceNoctrine.h"

namespace Cindral::Dungeon::UI {

void UIResourceNoctrine::Add(glm::vec3 viewportPosition, int number, bool showVfx)
{
    lastGain = {viewportPosition, number, showVfx};
    quantity += number;
}

} // namespace Cindral::Dungeon::UI
