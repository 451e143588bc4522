/*
 * Defines the numbered tags by which other code recognises a skill, and the behaviour that holds a
 * skill's list of them. A skill may carry several tags, so callers ask Has about one tag instead
 * of comparing a single value. IsValidTag separates the named numbers from the gaps when a list is
 * loaded or saved.
 */
#pragma once

#include "data/SkillBehaviour.h"

#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Data {

// The tags a skill asset lists; rules find a unit's skill by tag (its move skill, its base
// attack, the drone's abilities). Content and saves hold the numbers, so a value never moves;
// the gaps are free values.
class SkillBehaviourTag : public SkillBehaviour {
public:
    // The underlying type is fixed, so any 32-bit number read from a file can be held as a TAG and
    // then tested, without undefined behaviour. Each value is written out, so inserting or
    // reordering lines does not shift the others. To add a tag, take an unused number and add its
    // case to IsValidTag as well.
    enum class TAG : std::int32_t {
        // Numbering starts at 1, so a zero-initialised TAG is not a valid tag.
        MOVE = 1,
        RELOAD = 2,
        GENERATOR_EXPLODE = 10,
        GENERATOR_SHIELD = 11,
        TURRET_CROSS_NERROW_SHREDDER_LEFT = 20,
        TURRET_CROSS_NERROW_SHREDDER_RIGHT = 21,
        TURRET_CROSS_NERROW_SHREDDER_BOTTOM = 22,
        TURRET_CROSS_NERROW_SHREDDER_TOP = 23,
        NERROW_SHREDDER = 30,
        NERROW_SHREDDER_BAYONET = 31,
        NERROW_SHREDDER_BAYONET_PUSHBACK = 32,
        NERROW_SHREDDER_OVERLOAD = 33,
        MITE_FEEDER_MANDIBLES = 40,
        MITE_HEAL = 41,
        SENTINEL_JUMP = 50,
        THALVERN_MELEE = 60,
        THALVERN_RANGE = 61,
        MOTE_CASTER_MELEE = 70,
        MOTE_CASTER_RANGE = 71,
        QUICK_METAL_RANDOM = 80,
        QUICK_METAL_RESET = 81,
        QUICK_METAL_WALL = 82,
        REKINDLING_ORB = 90,
        HEAL_ALL = 91,
        STAFF_OF_EMBERS_MELEE = 100,
        STAFF_OF_EMBERS_RANGE = 101,
        ZORRIK_CARBINE = 110,
        NERROW_BLASTER = 120,
        NERROW_BLASTER_BAYONET = 121,
        NERROW_BLASTER_BAYONET_PUSHBACK = 122,
        NERROW_BLASTER_OVERLOAD = 123,
        RAGGANTS_CLAWS = 130,
        MORDGLAIVE_MELEE = 140,
        SEPULCHANSWORD_MELEE = 150,
        DEFLECTION_SHIELD = 151,
        NEURAL_UNMAKER = 160,
        OVERWATCH = 161,
        BLINK_SHIFT = 162,
        NEURAL_UNMAKER_CIRCLE = 163,
        HOLLOW_BLADE = 170,
        CUTTING_BEAM = 171,
        COLLECT_COGNITION = 172,
        REVIVE_TARGET = 180,
        HEAL_TARGET = 181,
        SWAP = 190,
        ASSIST = 191,
        ESCAPE = 192,
        RAVAGER_WEAPON_LOAD = 200,
        NERROW_CANNON = 201,
        AUTOMATON_CLAWS = 210,
        WENDRISK = 211,
        SPAWN_MITE = 212,
        VICIOUS_CLAWS = 213,
        LORD_TAUNT = 220,
        LORD_SETHNAR_SARCOPHAGUS = 221,
        LORD_TIRZHEL_REINFORCEMENT = 222,
        LORD_MORKHAL_SWAP_ARMOR = 223,
        ORRIVAX_FIREBALL_STATIC_AREA = 230,
        ORRIVAX_FIREBALL_MOVEABLE_EXPLODE = 231,
        ORRIVAX_SPAWN_FIREBALL_STATIC = 232,
        ORRIVAX_SPAWN_FIREBALL_MOVEABLE = 233,
        ORRIVAX_ATTACK_FIRE = 234,
        ORRIVAX_FIRE_WAVE = 235,
        // The numbers jump here from 235 to 1000; IsValidTag rejects everything between.
        ARM_VICE = 1000,
        GLIMMART_PLAST_PISTOL = 1100,
        GLARE_PISTOL_OTHRIN = 1101,
        SCORVANE_BLASTER = 1110,
        SCORVANE_BLASTER_OTHRIN = 1111,
        TALVIC_FLAMMER = 1112,
        ZEPHEL_RIFLE = 1113,
        PYRELANCE = 1114,
        SURGE_AXE = 1150,
        SURGE_AXE_OTHRIN = 1151,
        TENDRACH_OTHRIN = 1152,
        SCANNER = 1153,
        PRISM_SHIELD = 1154,
        MENDRIX_CLAW = 1155,
        COG_VESPERIN = 1156,
        VISORATH = 1157,
        BRAIN_CANISTER = 1158,
        ULMAROTH_PROTOCOL = 1200,
        // Kept apart from the other drone tags at 5500 and up; the drone's description does not
        // list this one.
        ORBDRONE_MOVE = 1500,
        CARRY_STUFF = 2000,
        ENHANCE_PRISM_SHIELD = 2001,
        GHOST = 4000,
        KYRATHI_SURGE_AXE_AREA_DMG_MELEE = 4001,
        KYRATHI_BOSS_TAUNT = 4002,
        KYRATHI_BOSS_REINFORCEMENT = 4003,
        BASE_ATTACK = 5000,
        // SkillBehaviourOrbdroneDescription looks up the owner's skills by these five tags, so a
        // skill without its tag drops out of the drone's description. The order of the lines is
        // set there, not by these numbers.
        ORBDRONE_TROOP_BUFF = 5500,
        ORBDRONE_FORGEWRIGHT_BUFF = 5501,
        ORBDRONE_EXTRACT = 5502,
        ORBDRONE_VEXIL_DAMAGE = 5503,
        ORBDRONE_REPAIR = 5504
    };
    // One of the values above.
    static bool IsValidTag(TAG value);

    // Public and unchecked when changed directly; the validity test runs only in Serialize. Order
    // does not matter to Has.
    std::vector<TAG> tags;

    // True if the tag occurs at least once in `tags`.
    bool Has(TAG tag) const;
    const std::vector<TAG>& GetTags() const { return tags; }

    // "tags", each one of the members.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
