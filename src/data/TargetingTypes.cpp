#include "data/DataTypes.h"

// Targeting rules, their values and modifiers.
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoModifierRangeDefault.h"
#include "data/SkillBehaviourTargetInfoModifierRangeDistance.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillBehaviourTargetInfoValueModifierDamage.h"
#include "data/SkillBehaviourTargetInfoValueModifierDefault.h"
#include "data/SkillBehaviourTargetInfoValueModifierRepair.h"
#include "data/SkillMitesFeederMandiblesTargetInfoValue.h"
#include "grid/AreaRangeCircle.h"
#include "grid/AreaRangeCone.h"
#include "grid/AreaRangeLine.h"
#include "grid/TargetSearchConstraintActiveUnit.h"
#include "grid/TargetSearchConstraintCanHeal.h"
#include "grid/TargetSearchConstraintCindral.h"
#include "grid/TargetSearchConstraintDeadReviveable.h"
#include "grid/TargetSearchConstraintForgewright.h"
#include "grid/TargetSearchConstraintHasNodeNearby.h"
#include "grid/TargetSearchConstraintIsArchive.h"
#include "grid/TargetSearchConstraintScannable.h"
#include "grid/TargetSearchConstraintTargetLife.h"
#include "grid/TargetSearchConstraintTroop.h"
#include "grid/TargetSearchConstraintUnitType.h"

namespace Cindral::Dungeon::Data {

namespace {

// The shapes a skill's targeting rule holds.
using Areas = DataTypes::Family<Grids::AreaRangeCircle, Grids::AreaRangeCone, Grids::AreaRangeLine>;
// The extra conditions a targeting rule, a canticle or a buff-adding task lists.
using Constraints =
    DataTypes::Family<Grids::TargetSearchConstraintActiveUnit, Grids::TargetSearchConstraintCanHeal,
                      Grids::TargetSearchConstraintDeadReviveable, Grids::TargetSearchConstraintHasNodeNearby,
                      Grids::TargetSearchConstraintIsArchive,
                      Grids::TargetSearchConstraintCindral, Grids::TargetSearchConstraintScannable,
                      Grids::TargetSearchConstraintTargetLife, Grids::TargetSearchConstraintForgewright,
                      Grids::TargetSearchConstraintTroop, Grids::TargetSearchConstraintUnitType>;

// Targeting rules, their values and modifiers: a skill's rules, the value kinds, and the closed
// sets of value and range modifiers content may name.
using TargetRules = DataTypes::Family<SkillBehaviourTargetInfo, SkillBehaviourTargetInfoValue,
                                      SkillMitesFeederMandiblesTargetInfoValue,
                                      SkillBehaviourTargetInfoValueModifierDefault,
                                      SkillBehaviourTargetInfoValueModifierDamage,
                                      SkillBehaviourTargetInfoValueModifierRepair,
                                      SkillBehaviourTargetInfoModifierRangeDefault,
                                      SkillBehaviourTargetInfoModifierRangeDistance>;

} // namespace

bool DataTypes::RegisterTargetingContent(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = Areas::RegisterContent(content);
    ok = Constraints::RegisterContent(content) && ok;
    // Targeting rules, their values and modifiers.
    ok = TargetRules::RegisterContent(content) && ok;
    return ok;
}

void DataTypes::RegisterTargetingSaved(Brasswick::Engine::TypeRegistry& types)
{
    Areas::RegisterSaved(types);
    Constraints::RegisterSaved(types);
    // Targeting rules, their values and modifiers.
    TargetRules::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
