/*
 * Checks, searches and stores the tags of a skill. Serialize hands IsValidTag to the list helper
 * so that numbers outside the enum can be told from real tags, and Has then answers lookups on the
 * resulting list. The switch here and the enum in the header must be changed together.
 */
#include "data/SkillBehaviourTag.h"

#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

// Needed because a TAG made from a stored number can hold any 32-bit value, not just a named one.
// A tag added to the enum but not listed here is treated as invalid, so content that uses it would
// not pass the check.
bool SkillBehaviourTag::IsValidTag(TAG value)
{
    // There is no default label, which lets compilers that warn about unhandled enumerators point
    // out a forgotten tag. Two enumerators with the same number would not compile, as their case
    // labels would clash.
    switch (value) {
    case TAG::MOVE:
    case TAG::RELOAD:
    case TAG::GENERATOR_EXPLODE:
    case TAG::GENERATOR_SHIELD:
    case TAG::TURRET_CROSS_NERROW_SHREDDER_LEFT:
    case TAG::TURRET_CROSS_NERROW_SHREDDER_RIGHT:
    case TAG::TURRET_CROSS_NERROW_SHREDDER_BOTTOM:
    case TAG::TURRET_CROSS_NERROW_SHREDDER_TOP:
    case TAG::NERROW_SHREDDER:
    case TAG::NERROW_SHREDDER_BAYONET:
    case TAG::NERROW_SHREDDER_BAYONET_PUSHBACK:
    case TAG::NERROW_SHREDDER_OVERLOAD:
    case TAG::MITE_FEEDER_MANDIBLES:
    case TAG::MITE_HEAL:
    case TAG::SENTINEL_JUMP:
    case TAG::THALVERN_MELEE:
    case TAG::THALVERN_RANGE:
    case TAG::MOTE_CASTER_MELEE:
    case TAG::MOTE_CASTER_RANGE:
    case TAG::QUICK_METAL_RANDOM:
    case TAG::QUICK_METAL_RESET:
    case TAG::QUICK_METAL_WALL:
    case TAG::REKINDLING_ORB:
    case TAG::HEAL_ALL:
    case TAG::STAFF_OF_EMBERS_MELEE:
    case TAG::STAFF_OF_EMBERS_RANGE:
    case TAG::ZORRIK_CARBINE:
    case TAG::NERROW_BLASTER:
    case TAG::NERROW_BLASTER_BAYONET:
    case TAG::NERROW_BLASTER_BAYONET_PUSHBACK:
    case TAG::NERROW_BLASTER_OVERLOAD:
    case TAG::RAGGANTS_CLAWS:
    case TAG::MORDGLAIVE_MELEE:
    case TAG::SEPULCHANSWORD_MELEE:
    case TAG::DEFLECTION_SHIELD:
    case TAG::NEURAL_UNMAKER:
    case TAG::OVERWATCH:
    case TAG::BLINK_SHIFT:
    case TAG::NEURAL_UNMAKER_CIRCLE:
    case TAG::HOLLOW_BLADE:
    case TAG::CUTTING_BEAM:
    case TAG::COLLECT_COGNITION:
    case TAG::REVIVE_TARGET:
    case TAG::HEAL_TARGET:
    case TAG::SWAP:
    case TAG::ASSIST:
    case TAG::ESCAPE:
    case TAG::RAVAGER_WEAPON_LOAD:
    case TAG::NERROW_CANNON:
    case TAG::AUTOMATON_CLAWS:
    case TAG::WENDRISK:
    case TAG::SPAWN_MITE:
    case TAG::VICIOUS_CLAWS:
    case TAG::LORD_TAUNT:
    case TAG::LORD_SETHNAR_SARCOPHAGUS:
    case TAG::LORD_TIRZHEL_REINFORCEMENT:
    case TAG::LORD_MORKHAL_SWAP_ARMOR:
    case TAG::ORRIVAX_FIREBALL_STATIC_AREA:
    case TAG::ORRIVAX_FIREBALL_MOVEABLE_EXPLODE:
    case TAG::ORRIVAX_SPAWN_FIREBALL_STATIC:
    case TAG::ORRIVAX_SPAWN_FIREBALL_MOVEABLE:
    case TAG::ORRIVAX_ATTACK_FIRE:
    case TAG::ORRIVAX_FIRE_WAVE:
    case TAG::ARM_VICE:
    case TAG::GLIMMART_PLAST_PISTOL:
    case TAG::GLARE_PISTOL_OTHRIN:
    case TAG::SCORVANE_BLASTER:
    case TAG::SCORVANE_BLASTER_OTHRIN:
    case TAG::TALVIC_FLAMMER:
    case TAG::ZEPHEL_RIFLE:
    case TAG::PYRELANCE:
    case TAG::SURGE_AXE:
    case TAG::SURGE_AXE_OTHRIN:
    case TAG::TENDRACH_OTHRIN:
    case TAG::SCANNER:
    case TAG::PRISM_SHIELD:
    case TAG::MENDRIX_CLAW:
    case TAG::COG_VESPERIN:
    case TAG::VISORATH:
    case TAG::BRAIN_CANISTER:
    case TAG::ULMAROTH_PROTOCOL:
    case TAG::ORBDRONE_MOVE:
    case TAG::CARRY_STUFF:
    case TAG::ENHANCE_PRISM_SHIELD:
    case TAG::GHOST:
    case TAG::KYRATHI_SURGE_AXE_AREA_DMG_MELEE:
    case TAG::KYRATHI_BOSS_TAUNT:
    case TAG::KYRATHI_BOSS_REINFORCEMENT:
    case TAG::BASE_ATTACK:
    case TAG::ORBDRONE_TROOP_BUFF:
    case TAG::ORBDRONE_FORGEWRIGHT_BUFF:
    case TAG::ORBDRONE_EXTRACT:
    case TAG::ORBDRONE_VEXIL_DAMAGE:
    case TAG::ORBDRONE_REPAIR:
        return true;
    }
    // Reached by numbers in the gaps: 0, 3 and 12 end here, while 1, 2 and 11 return true above.
    return false;
}

// A plain search from the front, which suits short lists. An empty list gives false for every tag,
// and a repeated tag changes nothing.
bool SkillBehaviourTag::Has(TAG tag) const
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void SkillBehaviourTag::Serialize(Brasswick::Engine::Archive& archive)
{
    // The check is passed as a function pointer, which is why IsValidTag is static and takes the
    // value alone.
    Saves::SaveChecks::EnumList(archive, "tags", tags, &IsValidTag);
}

} // namespace Cindral::Dungeon::Data
