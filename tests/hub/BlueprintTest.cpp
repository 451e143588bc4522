#include "support/DefinitionFolder.h"
#include "support/LogCapture.h"

#include "hub/Blueprint.h"

#include <gtest/gtest.h>

namespace Cindral::Hub {
namespace {

using WEAPON_TYPE = Blueprint::WEAPON_TYPE;

// The weapon family and area flag are what the campaign's weapon options filter on, so an
// asset that names no known family must not load as a harmless one.
TEST(BlueprintTest, ReadsItsWeaponFamilyAndAreaFlagAndRefusesAnUnknownFamily)
{
    LogCapture log;
    DefinitionFolder folder;
    folder.Write("Blueprint", "Mortar", R"("weaponType": 2, "isWeaponAoe": true)");
    folder.Write("Blueprint", "Axe", R"("weaponType": 1)");
    folder.Write("Blueprint", "Helm", R"("isWeaponAoe": false)");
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

} // namespace
} // namespace Cindral::Hub
