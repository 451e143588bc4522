#include "hub/UIStarholdPermadeathEndWindow.h"

namespace Cindral::Hub {

void UIStarholdPermadeathEndWindow::Setup(Dungeon::UI::UIWindowManager* windowManager) { manager = windowManager; }

} // namespace Cindral::Hub
