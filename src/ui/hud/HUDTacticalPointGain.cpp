#include "ui/hud/HUDTacticalPointGain.h"

#include <string>

namespace Cindral::Dungeon::UI {

void HUDTacticalPointGain::Show(int number) { ShowText("+ " + std::to_string(number)); }

} // namespace Cindral::Dungeon::UI
