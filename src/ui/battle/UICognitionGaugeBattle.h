#pragma once

#include "ui/battle/UICognitionGauge.h"

namespace Cindral::Dungeon::UI {

// The cognition gauge of the battle screen.
class UICognitionGaugeBattle : public UICognitionGauge {};

} // namespace Cindral::Dungeon::UI
