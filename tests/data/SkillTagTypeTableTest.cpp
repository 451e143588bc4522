/*
 * Pins two number tables, skill tags and kinds of use, so that an enumerator renumbered, dropped
 * or added by accident shows up here and not in content or saves that carry the number. The first
 * test works on the enums alone: handwritten rows are compared with the enumerators, then the
 * validity checks are asked about listed and unlisted numbers. The second takes the ends of the
 * same tables through JSON files and a registry load, where the files must be written before Load
 * and looked up after it.
 */
#include "support/DefinitionFolder.h"

#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"

#include <gtest/gtest.h>

#include <set>

namespace SkillTests {
namespace {

using TAG = Cindral::Dungeon::Data::SkillBehaviourTag::TAG;
using TYPE = Cindral::Dungeon::Data::SkillBehaviourType::TYPE;

// Content and saves hold tags and kinds of use as numbers: every value keeps its number, every
// number of the tables is accepted and the numbers between them are not.
TEST(SkillTagTypeTableTest, TagAndTypeNumbersArePinnedAndOnlyTheyAreAccepted)
{
    // The number stands beside the enumerator as a plain int, so the comparison below is against a
    // written value and not against the enum itself.
    struct TagRow {
        TAG tag;
        int value;
    };
    // The tag numbers have gaps (2 is followed by 10, 235 by 1000), so a first and a last value
    // cannot describe the valid set. A new tag needs a row here and a higher count below; without
    // the row, its number fails the sweep over free values.
    const std::vector<TagRow> tags{
        {TAG::MOVE, 1}, {TAG::RELOAD, 2}, {TAG::GENERATOR_EXPLODE, 10}, {TAG::GENERATOR_SHIELD, 11},
        {TAG::TURRET_CROSS_NERROW_SHREDDER_LEFT, 20}, {TAG::TURRET_CROSS_NERROW_SHREDDER_RIGHT, 21},
        {TAG::TURRET_CROSS_NERROW_SHREDDER_BOTTOM, 22}, {TAG::TURRET_CROSS_NERROW_SHREDDER_TOP, 23},
        {TAG::NERROW_SHREDDER, 30}, {TAG::NERROW_SHREDDER_BAYONET, 31},
        {TAG::NERROW_SHREDDER_BAYONET_PUSHBACK, 32}, {TAG::NERROW_SHREDDER_OVERLOAD, 33},
        {TAG::MITE_FEEDER_MANDIBLES, 40}, {TAG::MITE_HEAL, 41}, {TAG::SENTINEL_JUMP, 50},
        {TAG::THALVERN_MELEE, 60}, {TAG::THALVERN_RANGE, 61}, {TAG::MOTE_CASTER_MELEE, 70},
        {TAG::MOTE_CASTER_RANGE, 71}, {TAG::QUICK_METAL_RANDOM, 80}, {TAG::QUICK_METAL_RESET, 81},
        {TAG::QUICK_METAL_WALL, 82}, {TAG::REKINDLING_ORB, 90}, {TAG::HEAL_ALL, 91},
        {TAG::STAFF_OF_EMBERS_MELEE, 100}, {TAG::STAFF_OF_EMBERS_RANGE, 101}, {TAG::ZORRIK_CARBINE, 110},
        {TAG::NERROW_BLASTER, 120}, {TAG::NERROW_BLASTER_BAYONET, 121},
        {TAG::NERROW_BLASTER_BAYONET_PUSHBACK, 122}, {TAG::NERROW_BLASTER_OVERLOAD, 123},
        {TAG::RAGGANTS_CLAWS, 130}, {TAG::MORDGLAIVE_MELEE, 140}, {TAG::SEPULCHANSWORD_MELEE, 150},
        {TAG::DEFLECTION_SHIELD, 151}, {TAG::NEURAL_UNMAKER, 160}, {TAG::OVERWATCH, 161},
        {TAG::BLINK_SHIFT, 162}, {TAG::NEURAL_UNMAKER_CIRCLE, 163}, {TAG::HOLLOW_BLADE, 170},
        {TAG::CUTTING_BEAM, 171}, {TAG::COLLECT_COGNITION, 172}, {TAG::REVIVE_TARGET, 180},
        {TAG::HEAL_TARGET, 181}, {TAG::SWAP, 190}, {TAG::ASSIST, 191}, {TAG::ESCAPE, 192},
        {TAG::RAVAGER_WEAPON_LOAD, 200}, {TAG::NERROW_CANNON, 201}, {TAG::AUTOMATON_CLAWS, 210},
        {TAG::WENDRISK, 211}, {TAG::SPAWN_MITE, 212}, {TAG::VICIOUS_CLAWS, 213}, {TAG::LORD_TAUNT, 220},
        {TAG::LORD_SETHNAR_SARCOPHAGUS, 221}, {TAG::LORD_TIRZHEL_REINFORCEMENT, 222},
        {TAG::LORD_MORKHAL_SWAP_ARMOR, 223}, {TAG::ORRIVAX_FIREBALL_STATIC_AREA, 230},
        {TAG::ORRIVAX_FIREBALL_MOVEABLE_EXPLODE, 231}, {TAG::ORRIVAX_SPAWN_FIREBALL_STATIC, 232},
        {TAG::ORRIVAX_SPAWN_FIREBALL_MOVEABLE, 233}, {TAG::ORRIVAX_ATTACK_FIRE, 234},
        {TAG::ORRIVAX_FIRE_WAVE, 235}, {TAG::ARM_VICE, 1000}, {TAG::GLIMMART_PLAST_PISTOL, 1100},
        {TAG::GLARE_PISTOL_OTHRIN, 1101}, {TAG::SCORVANE_BLASTER, 1110}, {TAG::SCORVANE_BLASTER_OTHRIN, 1111},
        {TAG::TALVIC_FLAMMER, 1112}, {TAG::ZEPHEL_RIFLE, 1113}, {TAG::PYRELANCE, 1114},
        {TAG::SURGE_AXE, 1150}, {TAG::SURGE_AXE_OTHRIN, 1151}, {TAG::TENDRACH_OTHRIN, 1152},
        {TAG::SCANNER, 1153}, {TAG::PRISM_SHIELD, 1154}, {TAG::MENDRIX_CLAW, 1155}, {TAG::COG_VESPERIN, 1156},
        {TAG::VISORATH, 1157}, {TAG::BRAIN_CANISTER, 1158}, {TAG::ULMAROTH_PROTOCOL, 1200},
        {TAG::ORBDRONE_MOVE, 1500}, {TAG::CARRY_STUFF, 2000}, {TAG::ENHANCE_PRISM_SHIELD, 2001},
        {TAG::GHOST, 4000}, {TAG::KYRATHI_SURGE_AXE_AREA_DMG_MELEE, 4001}, {TAG::KYRATHI_BOSS_TAUNT, 4002},
        {TAG::KYRATHI_BOSS_REINFORCEMENT, 4003}, {TAG::BASE_ATTACK, 5000}, {TAG::ORBDRONE_TROOP_BUFF, 5500},
        {TAG::ORBDRONE_FORGEWRIGHT_BUFF, 5501}, {TAG::ORBDRONE_EXTRACT, 5502},
        {TAG::ORBDRONE_VEXIL_DAMAGE, 5503}, {TAG::ORBDRONE_REPAIR, 5504},
    };
    EXPECT_EQ(tags.size(), 94u) << "the tag table";
    std::set<int> known;
    for (const TagRow& row : tags) {
        EXPECT_EQ(static_cast<int>(row.tag), row.value);
        EXPECT_TRUE(Cindral::Dungeon::Data::SkillBehaviourTag::IsValidTag(row.tag)) << row.value;
        // The set does two jobs: it drops repeated numbers, so two rows sharing one would give 93
        // entries against 94 rows, and it tells the sweep below which numbers to skip.
        known.insert(row.value);
    }
    EXPECT_EQ(known.size(), tags.size()) << "no number twice";
    // The sweep starts below the lowest tag, 1, so that -1 and 0 are tried too, and runs 96 past
    // the highest, 5504. That is 5602 numbers, of which 94 are skipped and 5508 must be refused.
    for (int value = -1; value <= 5600; ++value) {
        if (known.contains(value)) continue;
        // Brace initialisation can build an enum value that has no enumerator because the
        // underlying type is fixed, so asking about an unlisted number is well defined.
        EXPECT_FALSE(Cindral::Dungeon::Data::SkillBehaviourTag::IsValidTag(TAG{value})) << "free value " << value;
    }

    struct TypeRow {
        TYPE type;
        int value;
    };
    const std::vector<TypeRow> types{
        {TYPE::ATTACK_MELEE, 0}, {TYPE::ATTACK_RANGE, 1}, {TYPE::ACTION, 2}, {TYPE::PASSIVE, 3},
        {TYPE::SUPPORT, 4}, {TYPE::FARWENDER, 5}, {TYPE::BASTIMER, 6}, {TYPE::ORVANDEL, 7},
        {TYPE::QUILLMOND, 8}, {TYPE::TALLOWAIN, 9}, {TYPE::ARDELION, 10}, {TYPE::TROOP, 11},
        {TYPE::NOT_DISPLAYED, 12}, {TYPE::IGNORE_MELEE_RULE, 13}, {TYPE::NOT_DISPLAYED_IN_DUNGEON, 14},
        {TYPE::KYRATHI, 15},
    };
    for (const TypeRow& row : types) {
        EXPECT_EQ(static_cast<int>(row.type), row.value);
        EXPECT_TRUE(Cindral::Dungeon::Data::SkillBehaviourType::IsValidType(row.type)) << row.value;
    }
    // The kinds of use run from 0 to 15 without a gap, so one number on either side of the table
    // is enough and no sweep is needed.
    EXPECT_FALSE(Cindral::Dungeon::Data::SkillBehaviourType::IsValidType(TYPE{-1}));
    EXPECT_FALSE(Cindral::Dungeon::Data::SkillBehaviourType::IsValidType(TYPE{16}));
}

// The highest values of each table load from a content file; one past them is a load error
// naming the file, the field and the value, and the skill is not registered.
TEST(SkillTagTypeTableTest, ContentReadsTheTableEndsAndRefusesValuesPastThem)
{
    DefinitionFolder folder;
    // Both lists put the highest number first and a lower listed one after it. The JSON field
    // "skillType" is read back below through the member named type.
    folder.WriteSkill("edge-values", R"("tag": {"$type": "SkillBehaviourTag", "tags": [5504, 1]},
        "skillType": {"$type": "SkillBehaviourType", "types": [15, 13]})");
    folder.WriteSkill("past-tag", R"("tag": {"$type": "SkillBehaviourTag", "tags": [5505]})");
    folder.WriteSkill("past-type", R"("skillType": {"$type": "SkillBehaviourType", "types": [16]})");
    // One load takes in all three files, so the test also shows that two refused files do not keep
    // the good one from being registered.
    folder.Load();

    const auto edge = folder.registry.FindByName<Cindral::Dungeon::Data::Skill>("edge-values");
    // This has to be an ASSERT: the lines below dereference the skill and both behaviours, and a
    // null one must end the test first.
    ASSERT_TRUE(edge && edge->tag && edge->type);
    EXPECT_TRUE(edge->tag->Has(TAG::ORBDRONE_REPAIR));
    EXPECT_TRUE(edge->type->Is(TYPE::KYRATHI));
    EXPECT_TRUE(edge->type->Is(TYPE::IGNORE_MELEE_RULE));
    EXPECT_EQ(folder.registry.FindByName<Cindral::Dungeon::Data::Skill>("past-tag"), nullptr);
    EXPECT_EQ(folder.registry.FindByName<Cindral::Dungeon::Data::Skill>("past-type"), nullptr);
    EXPECT_TRUE(folder.ErrorNames("past-tag.json") && folder.ErrorNames("5505"));
    EXPECT_TRUE(folder.ErrorNames("past-type.json") && folder.ErrorNames("16"));
}

} // namespace
} // namespace SkillTests
