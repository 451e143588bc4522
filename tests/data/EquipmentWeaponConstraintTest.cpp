/*
 * Runs both weapon constraints on the same node in each row of a table and compares the two
 * answers. A commander passes a constraint as long as no carried item counts as that kind of
 * weapon, and a node of another class passes neither, even when it carries nothing. The two
 * constraint objects serve all the rows.
 */
#include "EquipmentTestSupport.h"

#include "data/BuffConstraintNoMeleeWeapon.h"
#include "data/BuffConstraintNoRangeWeapon.h"
#include "data/EquipmentContainer.h"

#include <vector>

namespace EquipmentTests {
namespace {

using EquipmentWeaponConstraintTest = EquipmentFixture;

TEST_F(EquipmentWeaponConstraintTest, OnlyCommandersWithoutThatKindOfWeaponPass)
{
    const auto noMelee = std::make_shared<BuffConstraintNoMeleeWeapon>();
    const auto noRange = std::make_shared<BuffConstraintNoRangeWeapon>();
    const struct {
        const char* row;
        bool commander;
        std::vector<const char*> items;
        bool passesNoMelee, passesNoRange;
    } rows[] = {
        {"commander without items", true, {}, true, true},
        {"commander with a plain weapon item", true, {"Grudge Blade"}, true, true},
        {"melee by the hands slot", true, {"Test Part Hands"}, false, true},
        {"the scourge in a weapon slot", true, {"Test Part Scourge"}, false, true},
        {"ranged", true, {"Test Part Rifle"}, true, false},
        {"a helm", true, {"Test Part Helm", "Orbdrone Cradle"}, true, true},
        {"both kinds", true, {"Test Part Helm", "Vanguard Gauntlets", "Test Part Rifle"}, false, false},
        {"not a commander", false, {}, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // Both nodes are made anew for each row, so items added for an earlier row cannot decide
        // this one.
        BuffableCommander commander;
        BuffableUnit unit;
        // The cast gives the conditional its type: pointers to the two node classes do not convert
        // to each other, but both convert to INodeBuffable*.
        Entities::INodeBuffable* node = row.commander ? static_cast<Entities::INodeBuffable*>(&commander) : &unit;
        auto& equipments = row.commander ? commander.GetEquipments() : unit.GetEquipments();
        for (const char* name : row.items) equipments.Add(Make(name));
        EXPECT_EQ(noMelee->CanTarget(node), row.passesNoMelee);
        EXPECT_EQ(noRange->CanTarget(node), row.passesNoRange);
    }
    EXPECT_EQ(noMelee->CloneConstraint(), noMelee) << "stateless: the clone is the object";
    EXPECT_EQ(noRange->CloneConstraint(), noRange);
}

} // namespace
} // namespace EquipmentTests
