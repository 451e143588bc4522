/*
 * Formats a number such as 3 as "+ 3" and hands it to ShowText, without animation.
 */
#include "ui/hud/HUDTacticalPointPreview.h"

#include <string>

namespace Cindral::Dungeon::UI {

void HUDTacticalPointPreview::Show(int number) { ShowText("+ " + std::to_string(number)); }

} // namespace Cindral::Dungeon::UI
