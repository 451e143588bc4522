#include "helpers/QueryStandIns.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourDescription.h"
#include "data/EquipmentI2LocBhvConsumableMax.h"
#include "data/EquipmentI2LocItem.h"
#include "data/EquipmentI2LocOwnerBuffableKinds.h"
#include "data/EquipmentInstance.h"
#include "data/SkillI2LocEquipmentOwnerAttributeKinds.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

namespace EquipmentTextTests {
namespace {

using namespace QueryTests;
using namespace Cindral::Dungeon::Attacks;
using Brasswick::Localization::I2LocParamValue;
using Brasswick::Localization::ILocalizableExtensions;
using PARAM = EquipmentI2LocDynamicValue::PARAM_NAME;
using Value = std::shared_ptr<EquipmentI2LocDynamicValue>;

template <class T> Value V(PARAM name = PARAM::CRITICAL)
{
    auto value = std::make_shared<T>();
    value->SetParamName(name);
    return value;
}

// The items of tests/content/testing/texts, worn by a probe unit, in English.
class EquipmentTextTest : public QueryFixture {
protected:
    void SetUp() override
    {
        for (const char* folder : {"canticles", "texts"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << folder << ": " << loaded.errors.front();
        }
        Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
        owner = Make("owner");
    }
    void TearDown() override { Engine::LocalizationManager::Reset(); }

    std::shared_ptr<Data::EquipmentInstance> Item(const std::string& name)
    {
        auto item = std::make_shared<Data::EquipmentInstance>(Asset<Data::Equipment>(name), false);
        item->Initialize(owner);
        return item;
    }
    static std::string Line(const Data::IEquipment& item)
    {
        const auto description = item.Get<Data::EquipmentBehaviourDescription>();
        return ILocalizableExtensions::Translate(**description->GetDescription().begin());
    }

    Probe* owner = nullptr;
};

// What is tested: every item value class reads its number from the item's buffs or behaviour.
// Actions: read each class on the fixture item, then on an item without wearer buffs.
// Expected: its number (modifiers truncated, the empty text for a buff without the modifier);
// on the other item every buff value has none and the consumable still reads.
TEST_F(EquipmentTextTest, EveryValueClassReadsItsNumberFromTheItem)
{
    const auto item = Item("Text Equipment Fixture");
    const auto bare = Item("Text Equipment Bare");
    struct Row {
        const char* name;
        Value value;
        const char* expected;
        const char* onBare;
    };
    const std::vector<Row> rows{
        {"BhvConsumableMax", V<EquipmentI2LocBhvConsumableMax>(PARAM::CONSUMABLE_QTMAX), "3", "1"},
        {"OwnerBuffableCritical (no modifier)", V<EquipmentI2LocOwnerBuffableCritical>(), "", "(unset)"},
        {"OwnerBuffableDodge (12.7 truncated)", V<EquipmentI2LocOwnerBuffableDodge>(), "12", "(unset)"},
        {"OwnerBuffableGenericCritical", V<EquipmentI2LocOwnerBuffableGenericCritical>(), "7", "(unset)"},
        {"OwnerBuffableInitiative (-2.9 truncated)", V<EquipmentI2LocOwnerBuffableInitiative>(), "-2", "(unset)"},
        {"OwnerBuffableMovement", V<EquipmentI2LocOwnerBuffableMovement>(), "2", "(unset)"},
        {"OwnerBuffablEnergyDamage", V<EquipmentI2LocOwnerBuffablEnergyDamage>(), "4", "(unset)"},
        {"OwnerBuffablPhysicalDamage", V<EquipmentI2LocOwnerBuffablPhysicalDamage>(), "5", "(unset)"},
        {"OwnerBuffableUpdateArmorEnergicalMax", V<EquipmentI2LocOwnerBuffableUpdateArmorEnergicalMax>(), "6", "(unset)"},
        {"OwnerBuffableUpdateArmorPhysicalMax", V<EquipmentI2LocOwnerBuffableUpdateArmorPhysicalMax>(), "7", "(unset)"},
        {"OwnerBuffableUpdateHpMax", V<EquipmentI2LocOwnerBuffableUpdateHpMax>(), "20", "(unset)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& [on, expected] : {std::pair{item.get(), row.expected}, std::pair{bare.get(), row.onBare}}) {
            std::optional<std::string> plural = "(before)";
            const I2LocParamValue param = row.value->GetDynamicParam(on, plural);
            EXPECT_EQ(param.Name, std::string(EquipmentI2LocDynamicValue::ToString(row.value->paramName)));
            EXPECT_EQ(param.Value.value_or("(unset)"), expected);
            EXPECT_EQ(plural, param.Value ? param.Value : std::optional<std::string>("(before)"));
        }
        std::optional<std::string> plural;
        EXPECT_FALSE(row.value->GetDynamicParam(nullptr, plural).Value) << "no item, no value";
    }
}

// What is tested: an item's content line through Translate, and what picks its plural.
// Actions: translate the fixture's line (health 20, capacity 3) and the one of an item with a
// single use and no wearer buffs; translate an item whose only parameters are fixed ones.
// Expected: the plural follows the capacity; the missing buff's placeholder is removed; fixed
// parameters leave the plural value as it was.
TEST_F(EquipmentTextTest, ALineReadsItsItemAndOnlyComputedValuesPickThePlural)
{
    EXPECT_EQ(Line(*Item("Text Equipment Fixture")), "Holds 3 doses; each adds 20 health");
    EXPECT_EQ(Line(*Item("Text Equipment Bare")), "Holds 1 dose; each adds  health");
    EXPECT_EQ(Line(*Item("Field Mending Kit")), "Holds 3 doses") << "a shipped item's line";

    // The two class names spelled without the "e" of Buffable load from the fixture's line.
    const auto item = Item("Text Equipment Fixture");
    const auto line = *item->Get<Data::EquipmentBehaviourDescription>()->GetDescription().begin();
    const auto params = line->GetParams();
    ASSERT_GE(params.size(), 2u);
    EXPECT_EQ(params[0].Name, "ENERGY_DAMAGE");
    EXPECT_EQ(params[0].Value, "4");
    EXPECT_EQ(params[1].Name, "PHYSICAL_DAMAGE");
    EXPECT_EQ(params[1].Value, "5");

    EquipmentI2LocItem fixed("Equipment/StimSatchel/Uses", {{"CONSUMABLE_QTMAX", "1"}}, {});
    fixed.ValueUseForPlural("5");
    EXPECT_EQ(ILocalizableExtensions::Translate(fixed), "Holds 1 doses; each adds {[HEAL]} health");
    EXPECT_EQ(fixed.ValueUseForPlural(), "5");
}

// What is tested: a skill reads the range its item gives the wearer. Actions: bind a skill to
// the fixture item, then to none. Expected: the item's 3.5, then no value.
TEST_F(EquipmentTextTest, ASkillReadsTheAttributesItsItemGivesTheWearer)
{
    const auto item = Item("Text Equipment Fixture");
    auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>("Text Bare"), false);
    skill->Initialize(item.get(), owner);
    SkillI2LocEquipmentOwnerAttributeRange range;
    std::optional<std::string> plural;
    EXPECT_EQ(range.GetDynamicParam(skill.get(), plural).Value, "3.5");
    skill->Initialize(nullptr, owner);
    EXPECT_FALSE(range.GetDynamicParam(skill.get(), plural).Value.has_value());
}

} // namespace
} // namespace EquipmentTextTests
