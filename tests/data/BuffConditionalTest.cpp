#include "data/EquipmentTestSupport.h"

#include "data/BuffArdelionBuff.h"
#include "data/BuffTraveller.h"
#include "data/EquipmentContainer.h"

#include <gtest/gtest.h>

#include <vector>

namespace EquipmentTests {
namespace {

using BuffConditionalTest = EquipmentFixture;

// The two commander disciplines ask the receiving node for the kind of weapon parts it carries:
// a ranged part bars the traveller, a melee part (the scourge even in a weapon slot) the other.
TEST_F(BuffConditionalTest, WeaponDisciplinesTakeOnlyOnACommanderWithoutTheBarredWeapon)
{
    const struct {
        const char* row;
        bool node, commander;
        std::vector<const char*> items;
        bool traveller, ardelion;
    } rows[] = {
        {"no node", false, false, {}, false, false},
        {"not a commander", true, false, {}, false, false},
        {"commander without items", true, true, {}, true, true},
        {"commander with a helm", true, true, {"Test Part Helm"}, true, true},
        {"ranged", true, true, {"Test Part Rifle"}, false, true},
        {"melee by the hands slot", true, true, {"Test Part Hands"}, true, false},
        {"the scourge in a weapon slot", true, true, {"Test Part Scourge"}, true, false},
        {"both kinds", true, true, {"Test Part Hands", "Test Part Rifle"}, false, false},
    };
    BuffTraveller traveller;
    BuffArdelionBuff ardelion;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        BuffableCommander commander;
        BuffableUnit unit;
        Entities::INodeBuffable* node = row.commander ? static_cast<Entities::INodeBuffable*>(&commander) : &unit;
        auto& equipments = row.commander ? commander.GetEquipments() : unit.GetEquipments();
        for (const char* name : row.items)
            equipments.Add(Make(name));
        if (!row.node) node = nullptr;
        EXPECT_EQ(traveller.ShouldApply(node), row.traveller);
        EXPECT_EQ(ardelion.ShouldApply(node), row.ardelion);
    }
}

} // namespace
} // namespace EquipmentTests
