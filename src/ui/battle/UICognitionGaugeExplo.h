#pragma once

#include "ui/battle/UICognitionGauge.h"

namespace Cindral::Dungeon::UI {

// The cognition gauge of the exploration screen.
class UICognitionGaugeExplo : public UICognitionGauge {};

} // namespace Cindral::Dungeon::UI
