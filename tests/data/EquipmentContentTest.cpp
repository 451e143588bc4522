/*
 * These tests check what the content loader turns equipment files into, first with files that load
 * and then with files it must refuse. The fixture loads the shipped and the test content, and
 * Asset and Make give access to the loaded assets and to items made from them. The asset side
 * keeps a fixed sequence of behaviour fields in which empty ones appear as null, while an item
 * holds just the ones that are set. The refusal test builds small JSON texts and expects an error
 * that names the offending field.
 */
#include "EquipmentTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourDescription.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOwnerAttributeModifier.h"
#include "data/EquipmentBehaviourPrice.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/AttributeDamage.h"
#include "data/Skill.h"
#include "entities/OrbdroneDataBase.h"

#include <filesystem>
#include <vector>

namespace EquipmentTests {
namespace {

using EquipmentContentTest = EquipmentFixture;

TEST_F(EquipmentContentTest, TheShippedAndTestEquipmentLoadsWithItsBehaviours)
{
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty error list.
    EXPECT_TRUE(content.result.Ok()) << content.result.errors.front();
    EXPECT_TRUE(testing.Ok()) << testing.errors.front();
    for (const char* name : {"Warrior Glaive", "Warrior Carapace", "Mite Mandibles"}) {
        // An empty field still takes its place in the sequence as a null pointer, so begin() can
        // be dereferenced even for an asset without behaviours.
        EXPECT_EQ(Asset(name)->GetBehaviours().begin()->get(), nullptr) << name << " has no behaviour";
    }

    const auto glaive = Asset("Ember Glaive");
    // The test stops here if a field is missing, since the lines below dereference these pointers
    // directly.
    ASSERT_TRUE(glaive->skills && glaive->vessant && glaive->attributes);
    EXPECT_EQ(glaive->vessant->GetMaxCapacity(), 3);
    ASSERT_EQ(glaive->skills->skills.size(), 2u);
    EXPECT_EQ(glaive->skills->GetMainSkill()->name, "Ember Reap");
    EXPECT_EQ(Asset("Field Mending Kit")->Get<EquipmentBehaviourConsumable>()->GetMaxCapacity(), 3);
    EXPECT_EQ(Asset("Vanguard Gauntlets")->Get<EquipmentBehaviourOwnerAttributeModifier>()->GetAttributes().GetValue<AttributeDamage>(), 2.0f);
    const auto price = Asset("Ember Glaive")->Get<EquipmentBehaviourPrice>();
    EXPECT_EQ(price->GetPriceBuy(), 10);
    EXPECT_EQ(price->GetPriceSell(), 5);

    const auto drone = Asset("Orbdrone Cradle")->Get<EquipmentBehaviourOrbdrone>();
    ASSERT_NE(drone, nullptr);
    ASSERT_NE(drone->GetOrbdroneData(), nullptr);
    EXPECT_EQ(drone->GetOrbdroneData()->name, "Orbdrone_Default");
    EXPECT_FLOAT_EQ(drone->GetLumivellRadius(), 4.5f);
}

// The asset sets one fixed field, the description, and one custom entry. That gives the
// description at index 0, nulls at 1 to 13 and the drone at index 14, 15 entries in all. Code that
// walks an asset's sequence therefore has to expect nulls.
TEST_F(EquipmentContentTest, TheBehaviourSequenceHoldsTheFourteenFieldsThenTheCustoms)
{
    const auto asset = Asset("Test Described Drone");
    // The sequence is copied into a vector so that it can be measured and indexed.
    std::vector<std::shared_ptr<IEquipmentBehaviour>> sequence(asset->GetBehaviours().begin(), asset->GetBehaviours().end());
    ASSERT_EQ(sequence.size(), 15u);
    EXPECT_EQ(sequence.front(), asset->Get<EquipmentBehaviourDescription>());
    for (std::size_t i = 1; i <= 13; ++i) EXPECT_EQ(sequence[i], nullptr) << i;
    EXPECT_EQ(sequence.back(), asset->Get<EquipmentBehaviourOrbdrone>());
    // Rules out a match between two nulls in the comparison above, which would pass if the drone
    // behaviour had not loaded.
    ASSERT_NE(sequence.back(), nullptr);

    const auto item = Make("Test Described Drone");
    // The item made from the same asset drops the 13 empty places and keeps the 2 behaviours that
    // exist.
    EXPECT_EQ(item->GetBehaviours().Gets().size(), 2u) << "empties skipped";
    EXPECT_NE(item->Get<EquipmentBehaviourOrbdrone>(), nullptr);
}

TEST_F(EquipmentContentTest, CommanderPartsKnowTheirCostAndWeaponKind)
{
    // In these rows a weapon is either melee or ranged and a part that is no weapon is neither;
    // the scourge counts as melee. The cradle shows that a part may cost 0.
    const struct {
        const char* part;
        int plugCost;
        bool weapon, melee, range, tendrach;
    } rows[] = {
        {"Vanguard Gauntlets", 2, true, true, false, false},
        {"Test Part Hands", 5, true, true, false, false},
        {"Test Part Scourge", 1, true, true, false, false},
        {"Test Part Rifle", 1, true, false, true, false},
        {"Test Part Helm", 3, false, false, false, false},
        {"Orbdrone Cradle", 0, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        const auto part = Asset(row.part)->Get<EquipmentBehaviourModelCustomizeForgewright>();
        // The cradle must pass this as well: it carries the part behaviour beside its drone
        // behaviour.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetPlugCost(), row.plugCost);
        EXPECT_EQ(part->IsWeapon(), row.weapon);
        EXPECT_EQ(part->IsMeleeWeapon(), row.melee);
        EXPECT_EQ(part->IsRangeWeapon(), row.range);
        EXPECT_EQ(part->IsTendrach(), row.tendrach);
    }
}

// This test stands outside the fixture, because each row brings its own small file. Every fragment
// is well-formed JSON, so a refusal comes from the content not fitting its field and not from a
// syntax error.
TEST(EquipmentBadContentTest, AnEquipmentFileThatDoesNotFitIsReportedWithItsFieldAndNotLoaded)
{
    const struct {
        const char* row;
        const char* behaviours;
        // The first piece is the path of the field, with list positions in brackets, such as
        // attributes.attributes.attributes[0] for the first entry of a list two objects deep. Any
        // further pieces give the reason or the offending value.
        std::vector<std::string> error;
    } rows[] = {
        {"field of the wrong type", R"("vessant": {"$type": "EquipmentBehaviourVessant", "maxCapacity": "three"})",
         {"vessant.maxCapacity", "expected an integer"}},
        {"unknown behaviour kind", R"("vessant": {"$type": "EquipmentBehaviourSpiritBond", "maxCapacity": 3})",
         {"vessant", "unknown type", "EquipmentBehaviourSpiritBond"}},
        {"unknown record kind",
         R"("attributes": {"$type": "EquipmentBehaviourAttributable", "attributes": {"attributes": [{"$type": "AttributeLuck"}]}})",
         {"attributes.attributes.attributes[0]", "unknown type", "AttributeLuck"}},
        {"behaviour in another kind's field", R"("vessant": {"$type": "EquipmentBehaviourBreakable"})",
         {"vessant", "EquipmentBehaviourBreakable", "does not fit"}},
        {"customs entry outside the custom family", R"("customs": [{"$type": "EquipmentBehaviourVessant", "maxCapacity": 2}])",
         {"customs[0]", "EquipmentBehaviourVessant", "does not fit"}},
        {"unit buff among the side-wide buffs",
         R"("ownerPlayerBuffable": {"$type": "EquipmentBehaviourOwnerPlayerBuffable", "buffs": [{"$type": "Buff"}]})",
         {"ownerPlayerBuffable.buffs[0]", "\"Buff\"", "does not fit"}},
        {"catalogue entry that is not there",
         R"("modelCustomize": {"$type": "EquipmentBehaviourModelCustomizeForgewright", "equipmentType": 5000})",
         {"modelCustomize", "equipmentType: 5000"}},
        {"saved record in a content file", R"("customs": [{"$type": "EquipmentBehaviourOrbdroneData", "orbdroneGuid": ""}])",
         {"customs[0]", "unknown type", "EquipmentBehaviourOrbdroneData"}},
        {"missing drone definition",
         R"("customs": [{"$type": "EquipmentBehaviourOrbdrone", "orbdroneData": "0b0b0b0b-0000-4000-8000-000000000002"}])",
         {"customs[0]", "orbdroneData"}},
        {"drone range of the wrong type",
         R"("customs": [{"$type": "EquipmentBehaviourOrbdrone", "orbdroneData": "3d7e5a10-9c2b-4f61-8a07-5b1e2c4d6f21", "lumivellRange": "far"}])",
         {"customs[0].lumivellRange"}},
        {"picture that is not in the content",
         R"("icons": {"$type": "EquipmentBehaviourIcon", "icon": "pictures/ui/equipment/gone.png", "iconBig": ""})",
         {"icons", "icon: \"pictures/ui/equipment/gone.png\"", "no such picture"}},
        {"big picture that is not in the content",
         R"("icons": {"$type": "EquipmentBehaviourIcon", "iconBig": "pictures/ui/equipment/gone-big.png"})",
         {"icons", "iconBig: \"pictures/ui/equipment/gone-big.png\"", "no such picture"}},
        {"missing skill asset",
         R"("skills": {"$type": "EquipmentBehaviourSkillable", "skills": ["0b0b0b0b-0000-4000-8000-000000000001"]})",
         {"skills: skills[0]", "an asset the game does not have"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // The fixed head ends with a comma and the closing brace is added after the fragment, so a
        // row must hold at least one member and no trailing comma. Type, guid and name are the
        // same in every row, which leaves the behaviours as the only difference.
        ExpectRefused<Equipment>(
            "bad-item.json", "Bad Item",
            std::string(R"({"type": "Equipment", "guid": "0b0b0b0b-0000-4000-8000-0000000000ee", "name": "Bad Item", )") +
                row.behaviours + "}",
            row.error);
    }
}

} // namespace
} // namespace EquipmentTests
