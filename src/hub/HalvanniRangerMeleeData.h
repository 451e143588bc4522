#pragma once

#include "hub/EntityData.h"
#include "saves/UniqueObjectClass.h"

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds nothing to EntityData.
class HalvanniRangerMeleeData : public Saves::UniqueObjectClass<HalvanniRangerMeleeData, EntityData> {};

} // namespace Cindral::Hub
