#include "helpers/QueryStandIns.h"
#include "support/BareSkill.h"
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"

#include "data/AttributeCritical.h"
#include "data/AttributePushBack.h"
#include "data/BuffCritical.h"
#include "data/ISkillStatColorable.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoModifierRange.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillBehaviourTargetInfoValueModifier.h"
#include "data/SkillStatCooldown.h"
#include "data/SkillStatCustom.h"
#include "data/SkillStatTargetDamage.h"
#include "data/SkillStatTargetHeal.h"
#include "entities/ColorConstant.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillI2LocAttributeKinds.h"
#include "data/SkillI2LocEquipmentOwnerAttributeKinds.h"
#include "data/SkillI2LocItem.h"
#include "data/SkillI2LocOwnerAttributeModifierKinds.h"
#include "data/SkillI2LocOwnerBuffableBeforeAttackKinds.h"
#include "data/SkillI2LocOwnerBuffableInitializeCognitionFreedom.h"
#include "data/SkillI2LocOwnerBuffableInitializeFieldKinds.h"
#include "data/SkillI2LocOwnerBuffableInitializeModifierKinds.h"
#include "data/SkillI2LocOwnerBuffableInitializeOrbdroneExtractCognition.h"
#include "data/SkillI2LocOwnerBuffableKinds.h"
#include "data/SkillI2LocOwnerBuffableShield.h"
#include "data/SkillI2LocTargetBuffableKinds.h"
#include "data/SkillI2LocTargetBuffableTurnKinds.h"
#include "data/SkillI2LocTargetInfoRange.h"
#include "data/SkillI2LocTargetInfoValue.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace SkillTextTests {
namespace {

using namespace QueryTests;
using namespace Cindral::Dungeon::Attacks;
using Brasswick::Localization::I2LocParamValue;
using Brasswick::Localization::ILocalizableExtensions;
using PARAM = SkillI2LocDynamicValue::PARAM_NAME;
using Value = std::shared_ptr<SkillI2LocDynamicValue>;

template <class T> Value V(PARAM name = PARAM::DAMAGE, int targetInfoIndex = 0)
{
    auto value = std::make_shared<T>();
    value->SetParamName(name);
    if constexpr (requires { value->targetInfoIndex; }) value->targetInfoIndex = targetInfoIndex;
    return value;
}

// The text a value gives, or "(unset)" for none, with the plural text it leaves.
struct Read {
    std::string value;
    std::string plural;
    bool operator==(const Read&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Read& read) { return out << read.value << " / " << read.plural; }

Read ReadValue(const SkillI2LocDynamicValue& value, const Data::ISkill* skill)
{
    std::optional<std::string> plural = "(before)";
    const I2LocParamValue param = value.GetDynamicParam(skill, plural);
    EXPECT_EQ(param.Name, std::string(SkillI2LocDynamicValue::ToString(value.paramName)));
    return {param.Value.value_or("(unset)"), plural.value_or("(null)")};
}

// The skills of tests/content/testing/texts (with the test canticles), owned by a probe unit, in English.
class SkillTextTest : public QueryFixture {
protected:
    void SetUp() override
    {
        // The canticles first: a skill of the texts offers one.
        for (const char* folder : {"canticles", "texts"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << folder << ": " << loaded.errors.front();
        }
        Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
        owner = Make<Probe>("owner");
    }
    void TearDown() override { Engine::LocalizationManager::Reset(); }

    std::shared_ptr<Data::ISkill> Skill(const std::string& name, Probe& unit, bool enabled = true)
    {
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), false);
        unit.skills.Add(skill);
        if (enabled) unit.skills.Enable(skill);
        skill->Initialize(nullptr, &unit);
        return skill;
    }

    Probe* owner = nullptr;
};

// What is tested: every value class reads its own number from the fixture skill's lists.
// Actions: read each class once, as DAMAGE. Expected: the number of the buff, rule or
// attribute it names (or the empty text, "0" or no value, as its row says), the same text as
// the plural value, which a value without a number leaves as it was.
TEST_F(SkillTextTest, EveryValueClassReadsItsNumberFromTheSkill)
{
    const auto skill = Skill("Text Fixture", *owner);
    struct Row {
        const char* name;
        Value value;
        Read expected;
    };
    const Read unset{"(unset)", "(before)"};
    auto is = [](const char* text) { return Read{text, text}; };
    const std::vector<Row> rows{
        {"AttributeConsumableUseItem", V<SkillI2LocAttributeConsumableUseItem>(), is("2")},
        {"AttributeVessantIncrease", V<SkillI2LocAttributeVessantIncrease>(), is("0.5")},
        {"AttributePushback", V<SkillI2LocAttributePushback>(), is("2.5")},
        {"EquipmentOwnerAttributeRange (no item)", V<SkillI2LocEquipmentOwnerAttributeRange>(), unset},
        {"OwnerAttributeModifierMovementRangeMax", V<SkillI2LocOwnerAttributeModifierMovementRangeMax>(), is("2.5")},
        {"OwnerAttributeModifierRange", V<SkillI2LocOwnerAttributeModifierRange>(), is("1.5")},
        {"OwnerAttributeModifierWeaponCognitionCost", V<SkillI2LocOwnerAttributeModifierWeaponCognitionCost>(), is("-1")},
        {"OwnerBuffableAggroArmorEnerg", V<SkillI2LocOwnerBuffableAggroArmorEnerg>(), is("5")},
        {"OwnerBuffableAggroArmorPhys", V<SkillI2LocOwnerBuffableAggroArmorPhys>(), is("4")},
        {"OwnerBuffableArmorEnergical", V<SkillI2LocOwnerBuffableArmorEnergical>(), is("6")},
        {"OwnerBuffableArmorPhysical", V<SkillI2LocOwnerBuffableArmorPhysical>(), is("7")},
        {"OwnerBuffableDamageMinimumTurn", V<SkillI2LocOwnerBuffableDamageMinimumTurn>(), is("2")},
        {"OwnerBuffableEnergyDamage", V<SkillI2LocOwnerBuffableEnergyDamage>(), is("3")},
        {"OwnerBuffablePhysicalDamage", V<SkillI2LocOwnerBuffablePhysicalDamage>(), is("8")},
        {"OwnerBuffableShield (no enhancement)", V<SkillI2LocOwnerBuffableShield>(), is("10")},
        {"OwnerBuffableBeforeAttackBreakArmorEner", V<SkillI2LocOwnerBuffableBeforeAttackBreakArmorEner>(), is("2")},
        {"OwnerBuffableBeforeAttackBreakArmorPhys", V<SkillI2LocOwnerBuffableBeforeAttackBreakArmorPhys>(), is("3")},
        {"InitializeArmorBreakerEnergy", V<SkillI2LocOwnerBuffableInitializeArmorBreakerEnergy>(), is("4")},
        {"InitializeArmorBreakerPhysical", V<SkillI2LocOwnerBuffableInitializeArmorBreakerPhysical>(), is("5")},
        {"InitializeCognitionPerKill", V<SkillI2LocOwnerBuffableInitializeCognitionPerKill>(), is("6")},
        {"InitializeCognitionPerTurn", V<SkillI2LocOwnerBuffableInitializeCognitionPerTurn>(), is("7")},
        {"InitializeCogVesperinCritical", V<SkillI2LocOwnerBuffableInitializeCogVesperinCritical>(), is("15")},
        {"InitializeCorruptedTechnologyDamage", V<SkillI2LocOwnerBuffableInitializeCorruptedTechnologyDamage>(), is("9")},
        {"InitializeEnhancedBrainCanisterCooldown", V<SkillI2LocOwnerBuffableInitializeEnhancedBrainCanisterCooldown>(), is("1")},
        {"InitializeEnhancedPrismShieldCooldown", V<SkillI2LocOwnerBuffableInitializeEnhancedPrismShieldCooldown>(), is("2")},
        {"InitializeEnhancedPrismShieldStrength", V<SkillI2LocOwnerBuffableInitializeEnhancedPrismShieldStrength>(), is("11")},
        {"InitializeEnhancedRepairCooldown", V<SkillI2LocOwnerBuffableInitializeEnhancedRepairCooldown>(), is("3")},
        {"InitializeEnhancedRepairHeal", V<SkillI2LocOwnerBuffableInitializeEnhancedRepairHeal>(), is("12")},
        {"InitializeEnhancedSanctusCanisterCooldown", V<SkillI2LocOwnerBuffableInitializeEnhancedSanctusCanisterCooldown>(), is("4")},
        {"InitializeEnhancedScannerCooldown", V<SkillI2LocOwnerBuffableInitializeEnhancedScannerCooldown>(), is("5")},
        {"InitializeFastXP", V<SkillI2LocOwnerBuffableInitializeFastXP>(), is("25")},
        {"InitializeFleshProtocolDamage", V<SkillI2LocOwnerBuffableInitializeFleshProtocolDamage>(), is("13")},
        {"InitializeKnowledge", V<SkillI2LocOwnerBuffableInitializeKnowledge>(), is("14")},
        {"InitializeIsotrelBullets", V<SkillI2LocOwnerBuffableInitializeIsotrelBullets>(), is("16")},
        {"InitializeReanimationProtocolHeal", V<SkillI2LocOwnerBuffableInitializeReanimationProtocolHeal>(), is("17")},
        {"InitializeRepairPerTurn", V<SkillI2LocOwnerBuffableInitializeRepairPerTurn>(), is("18")},
        {"InitializeRepairPerTurnBeginTurn", V<SkillI2LocOwnerBuffableInitializeRepairPerTurnBeginTurn>(), is("19")},
        {"InitializeThrandelCriticalUp", V<SkillI2LocOwnerBuffableInitializeThrandelCriticalUp>(), is("20")},
        {"InitializeThrandelDamageUp", V<SkillI2LocOwnerBuffableInitializeThrandelDamageUp>(), is("21")},
        {"InitializeUpdateEnergicalArmor", V<SkillI2LocOwnerBuffableInitializeUpdateEnergicalArmor>(), is("22")},
        {"InitializeUpdatePhysicalArmor", V<SkillI2LocOwnerBuffableInitializeUpdatePhysicalArmor>(), is("23")},
        {"InitializeOrbdroneAttack", V<SkillI2LocOwnerBuffableInitializeOrbdroneAttack>(), is("24")},
        {"InitializeOrbdroneExtractCognition (cap 2, plus one)", V<SkillI2LocOwnerBuffableInitializeOrbdroneExtractCognition>(), is("3")},
        {"InitializeOrbdroneRepairArmEner", V<SkillI2LocOwnerBuffableInitializeOrbdroneRepairArmEner>(), is("27")},
        {"InitializeOrbdroneRepairArmPhys", V<SkillI2LocOwnerBuffableInitializeOrbdroneRepairArmPhys>(), is("26")},
        {"InitializeOrbdroneForgewrightBuff", V<SkillI2LocOwnerBuffableInitializeOrbdroneForgewrightBuff>(), is("28")},
        {"InitializeOrbdroneTroopBuff", V<SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuff>(), is("29")},
        {"InitializeOrbdroneTroopBuffCritical", V<SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuffCritical>(), is("30")},
        {"InitializeOrbdroneTroopBuffMove (a real)", V<SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuffMove>(), is("1.5")},
        {"InitializeVanthornCritical", V<SkillI2LocOwnerBuffableInitializeVanthornCritical>(), is("31")},
        {"InitializeVanthornDamage (no modifier)", V<SkillI2LocOwnerBuffableInitializeVanthornDamage>(), unset},
        {"InitializeVanthornMovementRangeMax (no modifier)", V<SkillI2LocOwnerBuffableInitializeVanthornMovementRangeMax>(), unset},
        {"InitializeArdelionCritical", V<SkillI2LocOwnerBuffableInitializeArdelionCritical>(), is("32")},
        {"InitializeArdelionDamage", V<SkillI2LocOwnerBuffableInitializeArdelionDamage>(), is("33")},
        {"InitializeArdelionMovementRangeMax", V<SkillI2LocOwnerBuffableInitializeArdelionMovementRangeMax>(), is("34")},
        {"InitializeArdelionRange", V<SkillI2LocOwnerBuffableInitializeArdelionRange>(), is("35")},
        {"InitializeTravellerCritical (no modifier)", V<SkillI2LocOwnerBuffableInitializeTravellerCritical>(), unset},
        {"InitializeTravellerDamage (no modifier)", V<SkillI2LocOwnerBuffableInitializeTravellerDamage>(), unset},
        {"InitializeTravellerMovementRangeMax (no modifier)", V<SkillI2LocOwnerBuffableInitializeTravellerMovementRangeMax>(), unset},
        {"InitializeTravellerRange (2.9 truncated)", V<SkillI2LocOwnerBuffableInitializeTravellerRange>(), is("2")},
        {"InitializeCritical", V<SkillI2LocOwnerBuffableInitializeCritical>(), is("36")},
        {"InitializeGenericCritical (no modifier)", V<SkillI2LocOwnerBuffableInitializeGenericCritical>(), is("")},
        {"InitializeGenericDamage (2.5 truncated)", V<SkillI2LocOwnerBuffableInitializeGenericDamage>(), is("2")},
        {"InitializeGenericMovement (no modifier)", V<SkillI2LocOwnerBuffableInitializeGenericMovement>(), is("")},
        {"InitializeGenericRange (-2.9 truncated)", V<SkillI2LocOwnerBuffableInitializeGenericRange>(), is("-2")},
        {"InitializeEscape (no modifier)", V<SkillI2LocOwnerBuffableInitializeEscape>(), is("0")},
        {"InitializeCognitionFreedom (no modifier)", V<SkillI2LocOwnerBuffableInitializeCognitionFreedom>(), is("0")},
        {"InitializeTroopsBuffArmorEnergical (none listed)", V<SkillI2LocOwnerBuffableInitializeTroopsBuffArmorEnergical>(), unset},
        {"InitializeTroopsBuffArmorPhysical (none listed)", V<SkillI2LocOwnerBuffableInitializeTroopsBuffArmorPhysical>(), unset},
        {"InitializeTroopsBuffDamage", V<SkillI2LocOwnerBuffableInitializeTroopsBuffDamage>(), is("37")},
        {"TargetBuffableAcid", V<SkillI2LocTargetBuffableAcid>(), is("2")},
        {"TargetBuffableBurn", V<SkillI2LocTargetBuffableBurn>(), is("4")},
        {"TargetBuffableDefensiveMatrix (a real)", V<SkillI2LocTargetBuffableDefensiveMatrix>(), is("12.5")},
        {"TargetBuffableUpdateArmorEnergicalMax", V<SkillI2LocTargetBuffableUpdateArmorEnergicalMax>(), is("38")},
        {"TargetBuffableUpdateArmorPhysicalMax", V<SkillI2LocTargetBuffableUpdateArmorPhysicalMax>(), is("39")},
        {"TargetBuffableBattlefieldOptimizationCritical", V<SkillI2LocTargetBuffableBattlefieldOptimizationCritical>(), is("40")},
        {"TargetBuffableBattlefieldOptimizationDamage", V<SkillI2LocTargetBuffableBattlefieldOptimizationDamage>(), is("41")},
        {"TargetBuffableGenericCritical (only damage)", V<SkillI2LocTargetBuffableGenericCritical>(), is("")},
        {"TargetBuffableGenericDamage", V<SkillI2LocTargetBuffableGenericDamage>(), is("2")},
        {"TargetBuffableStimulateCritical", V<SkillI2LocTargetBuffableStimulateCritical>(), is("42")},
        {"TargetBuffableStimulateDamage", V<SkillI2LocTargetBuffableStimulateDamage>(), is("43")},
        {"TargetBuffableStimulateMovement", V<SkillI2LocTargetBuffableStimulateMovement>(), is("44")},
        {"TargetBuffableTurnAcid", V<SkillI2LocTargetBuffableTurnAcid>(), is("3")},
        {"TargetBuffableTurnBurn", V<SkillI2LocTargetBuffableTurnBurn>(), is("5")},
        {"TargetBuffableTurnDisarm", V<SkillI2LocTargetBuffableTurnDisarm>(), is("1")},
        {"TargetBuffableTurnImmobilize", V<SkillI2LocTargetBuffableTurnImmobilize>(), is("2")},
        {"TargetBuffableTurnGlimmartMark", V<SkillI2LocTargetBuffableTurnGlimmartMark>(), is("4")},
        {"TargetInfoRange rule 0 (1 to 4)", V<SkillI2LocTargetInfoRange>(PARAM::RANGE, 0), {"1-4", "4"}},
        {"TargetInfoRange rule 1 (3 to 3)", V<SkillI2LocTargetInfoRange>(PARAM::RANGE, 1), {"3", "3"}},
        {"TargetInfoRange rule 2 (none)", V<SkillI2LocTargetInfoRange>(PARAM::RANGE, 2), unset},
        {"TargetInfoValue rule 0 (3-5)", V<SkillI2LocTargetInfoValue>(PARAM::DAMAGE, 0), {"3-5", "5"}},
        {"TargetInfoValue rule 1 (2-3 then 5-5: the last)", V<SkillI2LocTargetInfoValue>(PARAM::DAMAGE, 1), {"5", "5"}},
        {"TargetInfoValue rule -1 (none)", V<SkillI2LocTargetInfoValue>(PARAM::DAMAGE, -1), unset},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadValue(*row.value, skill.get()), row.expected);
        EXPECT_EQ(ReadValue(*row.value, nullptr), unset) << "no skill, no value";
    }
}

std::string Translated(const std::shared_ptr<Data::ISkill>& skill)
{
    return ILocalizableExtensions::Translate(*skill->Get<Data::SkillBehaviourDescription>()->GetDescription().at(0));
}

// What is tested: a description fills its placeholders from the skill it is bound to.
// Actions: translate the fixture's line (DAMAGE from an energy buff of 3, RANGE from a 1-4
// rule) and the same line on a skill without owner buffs. Expected: "3" in its place and the
// plural picked by the range's "4"; without the buff the placeholder is removed.
TEST_F(SkillTextTest, ADescriptionReadsItsNumbersAndRemovesWhatItCannotFind)
{
    EXPECT_EQ(Translated(Skill("Text Fixture", *owner)), "Cuts an adjacent enemy with a charged blade for 3 damage points.");
    EXPECT_EQ(Translated(Skill("Text Bare", *owner)), "Cuts an adjacent enemy with a charged blade for  damage points.");
}

// What is tested: the plural value is the last parameter that had one. Actions: a fixed "4",
// then a value that finds nothing, then one that finds 1. Expected: the pick for 4, then for 1.
TEST_F(SkillTextTest, ThePluralFollowsTheLastParameterThatHadAValue)
{
    const auto skill = Skill("Text Fixture", *owner);
    const std::vector<I2LocParamValue> fixed{{"AMMO", "4"}};
    SkillI2LocItem missing("Skill/HalvanniRangerSurgeSwordDescription", fixed,
                           {V<SkillI2LocEquipmentOwnerAttributeRange>(PARAM::DAMAGE)});
    missing.Initialize(std::any(skill.get()));
    EXPECT_EQ(ILocalizableExtensions::Translate(missing), "Cuts an adjacent enemy with a charged blade for  damage points.");
    EXPECT_EQ(missing.ValueUseForPlural(), "4");

    SkillI2LocItem one("Skill/HalvanniRangerSurgeSwordDescription", fixed,
                       {V<SkillI2LocEquipmentOwnerAttributeRange>(PARAM::RANGE), V<SkillI2LocTargetBuffableTurnDisarm>(PARAM::DAMAGE)});
    one.Initialize(std::any(skill.get()));
    EXPECT_EQ(ILocalizableExtensions::Translate(one), "Cuts an adjacent enemy with a charged blade for 1 damage point.");
}

// What is tested: nothing is cached, and the shield looks at the owner's prism enhancement.
// Actions: translate, change the skill's push-back, translate again; give the owner an
// enabled, then a disabled, prism-shield enhancement. Expected: the new push-back; 10 + 5 = 15
// with the enabled enhancement, 10 without.
TEST_F(SkillTextTest, ValuesFollowTheSkillAndItsOwnerAsTheyChange)
{
    const auto skill = Skill("Text Fixture", *owner);
    const auto pushback = V<SkillI2LocAttributePushback>(PARAM::PUSHBACK);
    EXPECT_EQ(ReadValue(*pushback, skill.get()).value, "2.5");
    skill->GetAttributes().Has<Data::AttributePushBack>()->SetValue(4.0f);
    EXPECT_EQ(ReadValue(*pushback, skill.get()).value, "4");

    const auto shield = V<SkillI2LocOwnerBuffableShield>(PARAM::DURABILITY);
    EXPECT_EQ(ReadValue(*shield, skill.get()).value, "10");
    const auto prism = Skill("Text Prism Enhancement", *owner);
    EXPECT_EQ(ReadValue(*shield, skill.get()).value, "15");
    owner->skills.Disable(prism);
    EXPECT_EQ(ReadValue(*shield, skill.get()).value, "10");

    Probe* lone = Make("lone");
    const auto disabled = Skill("Text Prism Enhancement", *lone, false);
    EXPECT_EQ(ReadValue(*shield, Skill("Text Fixture", *lone).get()).value, "10") << "a disabled enhancement adds nothing";
}

// What is tested: a canticle list written in a skill's description loads and fills its place.
// Actions: load a skill whose task offers the heal canticle. Expected: the canticle's lines.
TEST_F(SkillTextTest, ACanticleListInASkillDescriptionLoadsAndFillsItsPlaceholder)
{
    const auto skill = Skill("Text Canticles", *owner);
    const auto params = skill->Get<Data::SkillBehaviourDescription>()->GetDescription().at(0)->GetParams();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].Name, "CANTICLES");
    EXPECT_EQ(params[0].Value, "Repairs 17 health points\nLasts 2 turn\n");
}

// What is tested: a value class the game does not know, in a skill file. Actions: load a skill
// whose line names one between two known values. Expected: one load error naming the file and
// the class; the skill still loads, its line keeping the two known values in order.
TEST(SkillTextContentTest, AnUnknownValueClassIsOneErrorAndTheRestOfTheLineLoads)
{
    DefinitionFolder folder;
    folder.WriteSkill("misspelt", R"("description": {"$type": "SkillBehaviourDescription", "skillDescriptions": [
        {"$type": "SkillI2LocItem", "term": "Skill/HalvanniRangerSurgeSwordDescription", "dynamicParams": [
            {"$type": "SkillI2LocTargetInfoRange", "paramName": 8, "targetInfoIndex": 1},
            {"$type": "SkillI2LocOwnerBufableShield", "paramName": 1},
            {"$type": "SkillI2LocTargetInfoValue", "paramName": 3}]}]})");
    folder.Load();
    ASSERT_EQ(folder.result.errors.size(), 1u);
    EXPECT_NE(folder.result.errors[0].find("misspelt.json"), std::string::npos) << folder.result.errors[0];
    EXPECT_NE(folder.result.errors[0].find("SkillI2LocOwnerBufableShield"), std::string::npos) << folder.result.errors[0];
    const auto asset = folder.registry.FindByName<Data::Skill>("misspelt");
    ASSERT_NE(asset, nullptr);
    const auto* line = dynamic_cast<const SkillI2LocItem*>(asset->description->skillDescriptions.at(0).get());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->dynamicParams.size(), 2u);
    const auto* range = dynamic_cast<const SkillI2LocTargetInfoRange*>(line->dynamicParams[0].get());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->targetInfoIndex, 1);
    EXPECT_EQ(line->dynamicParams[1]->paramName, PARAM::DAMAGE);
}

// A damage or heal value whose current range the test sets.
class SetValue : public Data::SkillBehaviourTargetInfoValueModifier {
public:
    Brasswick::Utils::ValueRangeInt current;
    Brasswick::Utils::ValueRangeInt GetValue(Data::ISkill*, const Brasswick::Utils::ValueRangeInt&) const override
    {
        return current;
    }
};
// A rule whose current reach the test sets.
class SetRange : public Data::SkillBehaviourTargetInfoModifierRange {
public:
    Brasswick::Utils::ValueRangeFloat current;
    Brasswick::Utils::ValueRangeFloat GetRange(Data::ISkill*, const Brasswick::Utils::ValueRangeFloat&) const override
    {
        return current;
    }
};
// A cooldown the test shortens or lengthens.
class SetCooldown : public Data::SkillBehaviourCooldown {
public:
    int current = 0;
    int GetCooldown() const override { return current; }
};
class CooldownSkill : public BareSkill {
public:
    std::vector<std::shared_ptr<Data::SkillBehaviour>> GetBehaviours() const override { return {cooldown}; }
    std::shared_ptr<SetCooldown> cooldown = std::make_shared<SetCooldown>();
};

using STATE = SkillStat::STATE;
using DAMAGE_TYPE = Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE;

const std::vector<std::shared_ptr<SkillStat>>& Rows(const std::shared_ptr<Data::ISkill>& skill)
{
    return skill->Get<Data::SkillBehaviourInfoDisplay>()->stats;
}

// The translated name and value of a row, its state, damage kind and colour.
struct Shown {
    std::string name;
    std::string value;
    STATE state;
    DAMAGE_TYPE damage;
    std::optional<Engine::Color> color;
    bool listed;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Shown& row)
{
    out << '"' << row.name << "\" \"" << row.value << "\" state " << static_cast<int>(row.state) << " damage "
        << static_cast<int>(row.damage) << (row.listed ? " listed" : " not listed");
    if (row.color) out << " colour " << row.color->r << ',' << row.color->g << ',' << row.color->b;
    return out;
}
Shown Show(const SkillStat& row)
{
    return {row.GetName() ? ILocalizableExtensions::Translate(*row.GetName()) : "(none)",
            row.GetDescription() ? ILocalizableExtensions::Translate(*row.GetDescription()) : "(none)",
            row.GetState(),
            row.GetDamageType(),
            row.GetColor(),
            row.AddPrefabStat()};
}

// What is tested: the fixture's rows as the tooltip shows them, unmodified.
// Actions: bind the skill to an owner whose critical is 10 and translate every row.
// Expected: each row's name and value text, colour and damage kind, all neutral; only the
// cooldown rows stay out of the stat list, and the first of them is the cooldown place.
TEST_F(SkillTextTest, EveryRowKindShowsItsValueColourAndDamageKind)
{
    const auto critical = Asset<Data::BuffCritical>("TextInit_Critical")->GetModifiers().front();
    Data::AttributeCritical held(critical->GetValue());
    owner->attributes.Add(held);
    const auto skill = Skill("Text Fixture", *owner);
    const auto& rows = Rows(skill);
    using Cindral::Dungeon::Entities::ColorConstant;
    const std::vector<Shown> expected{
        {"Cooldown", "3", STATE::NEUTRAL, DAMAGE_TYPE::NONE, std::nullopt, false},
        {"Damage", "3-5", STATE::NEUTRAL, DAMAGE_TYPE::HEALTH_ENERGETIC, ColorConstant::armorEnergetic, true},
        {"Area damage", "2-3", STATE::NEUTRAL, DAMAGE_TYPE::HEALTH, ColorConstant::health, true},
        {"Repair", "2-3", STATE::NEUTRAL, DAMAGE_TYPE::NONE, ColorConstant::health, true},
        {"Range", "up to 4", STATE::NEUTRAL, DAMAGE_TYPE::NONE, std::nullopt, true},
        {"Radius", "up to 3", STATE::NEUTRAL, DAMAGE_TYPE::NONE, std::nullopt, true},
        {"Critical", "36%", STATE::NEUTRAL, DAMAGE_TYPE::NONE, std::nullopt, true},
        {"Range", "up to 3.5", STATE::NEUTRAL, DAMAGE_TYPE::NONE, std::nullopt, true},
        {"Damage", "Cuts an adjacent enemy with a charged blade for 3 damage points.", STATE::NEUTRAL,
         DAMAGE_TYPE::NONE, ColorConstant::health, true},
        {"Cooldown", "3", STATE::NEUTRAL, DAMAGE_TYPE::NONE, std::nullopt, false},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Show(*rows[i]), expected[i]) << "row " << i;
    const auto place = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return dynamic_cast<const SkillStatCooldown*>(row.get()) != nullptr;
    });
    EXPECT_EQ(place, rows.begin()) << "the cooldown place is the first cooldown row";
}

// What is tested: a row that finds nothing to read. Actions: bind the rows of a one-rule skill
// without owner, cooldown or buff (index 1 names no rule). Expected: empty values, neutral, no
// colour, no damage kind; a value text is returned by Translate as it is.
TEST_F(SkillTextTest, RowsWithNothingToReadAreEmptyAndNeutral)
{
    auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>("Text Bare"), false);
    skill->Initialize(nullptr, nullptr);
    for (const auto& row : Rows(skill)) {
        SCOPED_TRACE(typeid(*row).name());
        const Shown shown = Show(*row);
        EXPECT_EQ(shown.value, "");
        EXPECT_EQ(shown.state, STATE::NEUTRAL);
        EXPECT_EQ(shown.damage, DAMAGE_TYPE::NONE);
        if (!dynamic_cast<const SkillStatTargetHeal*>(row.get())) {
            EXPECT_FALSE(shown.color.has_value());
        }
        EXPECT_TRUE(row->GetDescription()->GetParams().empty());
        EXPECT_EQ(row->GetDescription()->ValueUseForPlural(), "");
    }
}

// What is tested: a row's state follows the modifiers. Actions: set the current damage, reach
// and cooldown against their stored ones, and raise the owner's critical. Expected: the state
// table (a range whose lower end rose while the upper fell is a debuff), the new value texts,
// and the taunt range row neutral whatever happens.
TEST_F(SkillTextTest, StatesCompareTheCurrentValueWithTheStoredOne)
{
    const auto skill = Skill("Text Fixture", *owner);
    const auto& rows = Rows(skill);
    const auto rule = skill->Get<Data::SkillBehaviourTarget>()->GetInfo(0);
    auto value = std::make_shared<SetValue>();
    rule->values.front()->valueModifier = value;
    struct DamageCase {
        Brasswick::Utils::ValueRangeInt current;
        const char* text;
        STATE state;
    };
    for (const DamageCase& row : std::vector<DamageCase>{
             {{4, 6}, "4-6", STATE::BUFF}, {{2, 5}, "2-5", STATE::DEBUFF}, {{4, 4}, "4", STATE::DEBUFF},
             {{3, 5}, "3-5", STATE::NEUTRAL}, {{3, 6}, "3-6", STATE::BUFF}}) {
        value->current = row.current;
        EXPECT_EQ(Show(*rows[1]).value, row.text);
        EXPECT_EQ(rows[1]->GetState(), row.state) << row.text;
    }

    auto reach = std::make_shared<SetRange>();
    rule->rangeModifier = reach;
    for (const auto& [upper, text, state] : std::vector<std::tuple<float, const char*, STATE>>{
             {6.0f, "up to 6", STATE::BUFF}, {2.5f, "up to 2.5", STATE::DEBUFF}, {4.0f, "up to 4", STATE::NEUTRAL}}) {
        reach->current = {1.0f, upper};
        EXPECT_EQ(Show(*rows[4]).value, text);
        EXPECT_EQ(rows[4]->GetState(), state) << text;
    }

    EXPECT_EQ(rows[6]->GetState(), STATE::NEUTRAL);
    owner->attributes.AddModifier(*Asset<Data::BuffCritical>("TextInit_Critical")->GetModifiers().front());
    EXPECT_EQ(rows[6]->GetState(), STATE::BUFF) << Show(*rows[6]);
    EXPECT_EQ(rows[7]->GetState(), STATE::NEUTRAL) << "the taunt range row is never marked";

    CooldownSkill waiting;
    waiting.cooldown->cooldown = 3;
    SkillStatCooldown cooldown;
    cooldown.Initialize(&waiting);
    for (const auto& [current, state] : std::vector<std::pair<int, STATE>>{{2, STATE::BUFF}, {4, STATE::DEBUFF}, {3, STATE::NEUTRAL}}) {
        waiting.cooldown->current = current;
        EXPECT_EQ(Show(cooldown).value, std::to_string(current));
        EXPECT_EQ(cooldown.GetState(), state) << current;
    }
}

// What is tested: binding rebuilds a row's objects, and each unit's copy reads its own skill.
// Actions: bind one row twice; make two units' skills of one asset, one with its damage raised.
// Expected: new value objects on each binding; each copy shows its own damage.
TEST_F(SkillTextTest, EachBindingBuildsNewProvidersAndCopiesReadTheirOwnSkill)
{
    const auto skill = Skill("Text Fixture", *owner);
    const auto& row = Rows(skill)[1];
    const auto before = row->GetDescription();
    row->Initialize(skill.get());
    EXPECT_NE(row->GetDescription(), before);
    EXPECT_EQ(Show(*row).value, "3-5");

    Probe* other = Make("other");
    const auto second = Skill("Text Fixture", *other);
    auto value = std::make_shared<SetValue>();
    value->current = {7, 9};
    second->Get<Data::SkillBehaviourTarget>()->GetInfo(0)->values.front()->valueModifier = value;
    EXPECT_EQ(Show(*Rows(second)[1]).value, "7-9");
    EXPECT_EQ(Show(*Rows(skill)[1]).value, "3-5");
}

// What is tested: every number in a shipped skill's texts comes from the skill.
// Actions: make a run-time skill of every shipped skill asset and translate its description
// lines and its stat rows in English. Expected: every line is translated with no placeholder
// left, and every row has a name and a value.
TEST(ShippedSkillTextTest, EveryShippedDescriptionAndRowIsFilled)
{
    GameContent shipped(CINDRAL_SOURCE_CONTENT_DIR);
    ASSERT_TRUE(shipped.result.errors.empty()) << shipped.result.errors.front();
    Engine::LocalizationManager::Reset();
    ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
    int lines = 0;
    int rows = 0;
    for (const auto& asset : shipped.registry.AllOfType("Skill")) {
        auto skill = std::make_shared<Data::SkillInstance>(std::dynamic_pointer_cast<Data::Skill>(asset), false);
        skill->Initialize(nullptr, nullptr);
        SCOPED_TRACE(asset->name);
        if (const auto description = skill->Get<Data::SkillBehaviourDescription>()) {
            for (const auto& line : description->GetDescription()) {
                const std::string text = ILocalizableExtensions::Translate(*line);
                EXPECT_NE(text, line->GetTerm()) << "no translation";
                EXPECT_EQ(text.find("{["), std::string::npos) << text;
                EXPECT_EQ(text.find("[i2p_"), std::string::npos) << text;
                ++lines;
            }
        }
        if (const auto display = skill->Get<Data::SkillBehaviourInfoDisplay>()) {
            for (const auto& row : display->stats) {
                const Shown shown = Show(*row);
                EXPECT_NE(shown.name, row->GetName()->GetTerm()) << "no translation";
                EXPECT_FALSE(shown.value.empty()) << shown.name;
                ++rows;
            }
        }
    }
    EXPECT_GT(lines, 0);
    EXPECT_GT(rows, 0);

    auto sword = std::make_shared<Data::SkillInstance>(shipped.Named<Data::Skill>("Surge Sword Cut"), false);
    sword->Initialize(nullptr, nullptr);
    EXPECT_EQ(ILocalizableExtensions::Translate(*sword->Get<Data::SkillBehaviourDescription>()->GetDescription().at(0)),
              "Cuts an adjacent enemy with a charged blade for 3-5 damage points.");
    std::vector<std::string> values;
    for (const auto& row : Rows(sword)) values.push_back(Show(*row).value);
    EXPECT_EQ(values, (std::vector<std::string>{"3-5", "up to 1.5"}));

    // The support skills read their target's buff and their repair range.
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
             {"Defensive Matrix", "Wraps an ally in range in a matrix that dodges 20% of the attacks."},
             {"Tallowain Heal", "Repairs an ally in range for 6 health points."}}) {
        auto support = std::make_shared<Data::SkillInstance>(shipped.Named<Data::Skill>(name), false);
        support->Initialize(nullptr, nullptr);
        EXPECT_EQ(Translated(support), text);
    }
    Engine::LocalizationManager::Reset();
}

} // namespace
} // namespace SkillTextTests
