#pragma once

#include "ai/HasBuff.h"
#include "data/BuffStealth.h"

namespace Cindral::Dungeon::AI {

// Whether the unit carries (lacks, with `hasNot`) a stealth buff.
class HasBuffStealth : public HasBuff<Data::BuffStealth> {};

} // namespace Cindral::Dungeon::AI
