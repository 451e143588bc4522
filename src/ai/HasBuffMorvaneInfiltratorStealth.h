#pragma once

#include "ai/HasBuff.h"
#include "data/BuffMorvaneInfiltratorStealth.h"

namespace Cindral::Dungeon::AI {

// Whether the unit carries (lacks, with `hasNot`) the infiltrator's stealth buff.
class HasBuffMorvaneInfiltratorStealth : public HasBuff<Data::BuffMorvaneInfiltratorStealth> {};

} // namespace Cindral::Dungeon::AI
