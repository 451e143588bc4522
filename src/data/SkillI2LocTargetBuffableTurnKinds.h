/*
 * Gives each listed buff type its own text value class for its turn count. The bodies are empty
 * because SetData in SkillI2LocTargetBuffableTurn does the work, formatting nbTurn as an integer,
 * so a type added here must have that member.
 */
#pragma once

#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffDisarm.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffImmobilize.h"
#include "data/SkillI2LocTargetBuffableTurn.h"

namespace Cindral::Dungeon::Attacks {

// The turn counts of the buffs a skill puts on its targets.
class SkillI2LocTargetBuffableTurnAcid : public SkillI2LocTargetBuffableTurn<Data::BuffAcid> {};
class SkillI2LocTargetBuffableTurnBurn : public SkillI2LocTargetBuffableTurn<Data::BuffBurn> {};
class SkillI2LocTargetBuffableTurnDisarm : public SkillI2LocTargetBuffableTurn<Data::BuffDisarm> {};
class SkillI2LocTargetBuffableTurnImmobilize : public SkillI2LocTargetBuffableTurn<Data::BuffImmobilize> {};
class SkillI2LocTargetBuffableTurnGlimmartMark : public SkillI2LocTargetBuffableTurn<Data::BuffGlimmartMark> {};

} // namespace Cindral::Dungeon::Attacks
