/*
 * Writes small JSON definitions to a folder, loads them into a registry, and checks which become
 * blueprints and with which values. Each test writes all its definitions first, calls Load once,
 * and then looks the results up by name. Valid and invalid definitions share one folder, so the
 * tests also show that a refused one does not keep its neighbours from loading. A refusal has to
 * show twice: the object is absent from the registry, and an error names it.
 */
#include "support/DefinitionFolder.h"
#include "support/LogCapture.h"

#include "hub/Blueprint.h"
#include "hub/TroopBlueprint.h"

#include <gtest/gtest.h>

namespace Cindral::Hub {
namespace {

using WEAPON_TYPE = Blueprint::WEAPON_TYPE;

// The weapon family and area flag are what the campaign's weapon options filter on, so an
// asset that names no known family must not load as a harmless one.
TEST(BlueprintTest, ReadsItsWeaponFamilyAndAreaFlagAndRefusesAnUnknownFamily)
{
    // Declared before the folder, so it is in place for the whole load and is destroyed after the
    // folder.
    LogCapture log;
    DefinitionFolder folder;
    folder.Write("Blueprint", "Mortar", R"("weaponType": 2, "isWeaponAoe": true)");
    // Leaves out the area flag, which must then read false; Helm below leaves out the family,
    // which must read NONE.
    folder.Write("Blueprint", "Axe", R"("weaponType": 1)");
    folder.Write("Blueprint", "Helm", R"("isWeaponAoe": false)");
    // 3 lies just above the highest family loaded here and -1 is negative, so both ends of the
    // range are checked.
    folder.Write("Blueprint", "Whip", R"("weaponType": 3)");
    folder.Write("Blueprint", "Void", R"("weaponType": -1)");
    folder.Load();

    const struct {
        const char* name;
        WEAPON_TYPE type;
        bool aoe;
    } loaded[] = {{"Mortar", WEAPON_TYPE::RANGE, true}, {"Axe", WEAPON_TYPE::MELEE, false}, {"Helm", WEAPON_TYPE::NONE, false}};
    for (const auto& c : loaded) {
        const auto blueprint = folder.registry.FindByName<Blueprint>(c.name);
        ASSERT_NE(blueprint, nullptr) << c.name;
        EXPECT_EQ(blueprint->weaponType, c.type) << c.name;
        EXPECT_EQ(blueprint->isWeaponAoe, c.aoe) << c.name;
    }
    for (const char* name : {"Whip", "Void"}) {
        EXPECT_EQ(folder.registry.FindByName<Blueprint>(name), nullptr) << name;
        EXPECT_TRUE(folder.ErrorNames(name)) << name;
    }
    EXPECT_TRUE(folder.ErrorNames("weaponType is not a weapon family"));
}

// The constraint decides whether a campaign offers the blueprint and the prerequisite whether
// it can be a reward: an unknown constraint or a prerequisite that names nothing must not load
// as an unconstrained blueprint.
TEST(BlueprintTest, ReadsItsConstraintQualityAndPrerequisiteAndRefusesWhatCannotBeMet)
{
    LogCapture log;
    DefinitionFolder folder;
    folder.Write("Blueprint", "Base", R"("quality": 0.25)");
    // The key is spelled "contraint", like the field. The id ending in 1 must resolve to Base, the
    // first definition written.
    folder.Write("Blueprint", "Expansion", R"("contraint": 1, "quality": 0.5, "requireBlueprint": "00000000-0000-4000-8000-000000000001")");
    folder.Write("Blueprint", "UnknownConstraint", R"("contraint": 2)");
    // No definition here has this id, so the reference cannot be resolved.
    folder.Write("Blueprint", "MissingPrerequisite", R"("requireBlueprint": "00000000-0000-4000-8000-0000000000ff")");
    folder.Write("Blueprint", "WordQuality", R"("quality": "high")");
    folder.Write("TroopBlueprint", "ExpansionTroop", R"("troopType": 3, "contraint": 1)");
    // Differs from the troop above only in its constraint, so the refusal cannot come from the
    // troop type.
    folder.Write("TroopBlueprint", "UnknownTroopConstraint", R"("troopType": 3, "contraint": 7)");
    folder.Load();

    const auto base = folder.registry.FindByName<Blueprint>("Base");
    const auto expansion = folder.registry.FindByName<Blueprint>("Expansion");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(expansion, nullptr);
    EXPECT_EQ(base->contraint, Blueprint::CONSTRAINT::NONE);
    // 0.25 and 0.5 are exact in binary, so plain equality is enough.
    EXPECT_EQ(base->quality, 0.25f);
    EXPECT_EQ(base->requireBlueprint, nullptr);
    EXPECT_EQ(expansion->contraint, Blueprint::CONSTRAINT::DLC_SCHISMAR);
    EXPECT_EQ(expansion->quality, 0.5f);
    // Compares identity: the prerequisite is the registered object itself, not an equal copy.
    EXPECT_EQ(expansion->requireBlueprint, base);
    const auto troop = folder.registry.FindByName<TroopBlueprint>("ExpansionTroop");
    ASSERT_NE(troop, nullptr);
    EXPECT_EQ(troop->contraint, Blueprint::CONSTRAINT::DLC_SCHISMAR);

    for (const char* name : {"UnknownConstraint", "MissingPrerequisite", "WordQuality"}) {
        EXPECT_EQ(folder.registry.FindByName<Blueprint>(name), nullptr) << name << " is not half-registered";
        EXPECT_TRUE(folder.ErrorNames(name)) << name;
    }
    // Looked up under its own type, which is why it stands outside the loop.
    EXPECT_EQ(folder.registry.FindByName<TroopBlueprint>("UnknownTroopConstraint"), nullptr);
    EXPECT_TRUE(folder.ErrorNames("UnknownTroopConstraint"));
    EXPECT_TRUE(folder.ErrorNames("requireBlueprint"));
    EXPECT_TRUE(folder.ErrorNames("contraint is not a blueprint constraint"));
}

} // namespace
} // namespace Cindral::Hub
