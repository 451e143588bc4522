/*
 * Turns the countdown into decimal text and hands it to ShowText.
 */
#include "ui/hud/HUDReanimate.h"

#include <string>

namespace Cindral::Dungeon::UI {

void HUDReanimate::Show(int countdown) { ShowText(std::to_string(countdown)); }

} // namespace Cindral::Dungeon::UI
