#pragma once

#include "ui/UIPrefabContainer.h"

namespace Cindral::Dungeon::UI {

// The list under a dropdown; a container and nothing more.
class UIDropdown : public UIPrefabContainer {};

} // namespace Cindral::Dungeon::UI
