#include "platform/scene/SceneTestSupport.h"
#include "support/BareSkill.h"
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"

#include "data/SkillBehaviourTask.h"
#include "entities/EntityContent.h"
#include "framework/Localization/ILocalizable.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "hub/Canticle.h"
#include "hub/CanticleI2LocBuffPlayerUpdateRange.h"
#include "hub/CanticleI2LocItem.h"
#include "hub/CanticleI2LocTaskHeal.h"
#include "hub/SkillI2LocCanticleDescription.h"
#include "platform/content/ContentRegistry.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

using Brasswick::Localization::I2LocParamValue;
using Brasswick::Localization::ILocalizableExtensions;
namespace Engine = Brasswick::Engine;

// The canticles kept for these tests: one giving the player's side a buff of every kind the
// text values read (and a second range buff after the first, and an enemy damage buff), one
// per effect task, one giving only the enemy a buff and one giving nothing at all.
class CanticleTextContent {
public:
    CanticleTextContent() : registry(types)
    {
        GameContent::RegisterAssets(registry);
        result = registry.Load(SceneTests::ContentDir() / "testing" / "canticles");
    }
    ~CanticleTextContent() { Dungeon::Entities::EntityContent::Unregister(registry); }

    Engine::TypeRegistry types;
    Engine::ContentRegistry registry;
    Engine::ContentLoadResult result;
};

class CanticleTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(content.result.Ok()) << ::testing::PrintToString(content.result.errors);
        Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
    }
    void TearDown() override { Engine::LocalizationManager::Reset(); }

    std::shared_ptr<Canticle> Named(const char* name) const
    {
        auto canticle = content.registry.FindByName<Canticle>(name);
        EXPECT_NE(canticle, nullptr) << name;
        return canticle;
    }

    // Each description line of the canticle, translated.
    std::vector<std::string> Lines(const char* name) const
    {
        std::vector<std::string> lines;
        const auto canticle = Named(name);
        if (!canticle) return lines;
        for (const auto& item : canticle->GetDescription()) lines.push_back(ILocalizableExtensions::Translate(*item));
        return lines;
    }

    CanticleTextContent content;
};

// Every text value prints the number of its own source as a whole number, the attribute
// values read as floats included; the player's first range buff is read, not the second, and
// the enemy's damage buff never.
TEST_F(CanticleTextTest, EachTextValuePrintsItsSourcesNumber)
{
    const struct {
        const char* canticle;
        std::size_t line;
        const char* text;
    } cases[] = {
        {"Canticle_TextBuffs", 0, "+2 energy damage"},
        {"Canticle_TextBuffs", 1, "+1 physical damage"},
        {"Canticle_TextBuffs", 2, "Hits break 4 physical armour"},
        {"Canticle_TextBuffs", 3, "+5 cognition each turn"},
        {"Canticle_TextBuffs", 4, "+6 damage"},
        {"Canticle_TextBuffs", 5, "Ignore armour for 7 attacks"},
        {"Canticle_TextBuffs", 6, "Foes in the data net take 8 more damage"},
        {"Canticle_TextBuffs", 7, "-9 damage taken"},
        {"Canticle_TextBuffs", 8, "Hits break 10 energy armour"},
        {"Canticle_TextBuffs", 9, "+11 maximum energy armour"},
        {"Canticle_TextBuffs", 10, "+12 maximum physical armour"},
        {"Canticle_TextBuffs", 11, "+13 damage points"},
        {"Canticle_TextBuffs", 12, "+14 movement"},
        {"Canticle_TextBuffs", 13, "+15 tiles of range"},
        {"Canticle_TextCognition", 0, "+16 cognition points"},
        {"Canticle_TextHeal", 0, "Repairs 17 health points"},
        {"Canticle_TextVessant", 0, "Lowers the vessant by 18"},
    };
    for (const auto& c : cases) {
        const auto lines = Lines(c.canticle);
        ASSERT_LT(c.line, lines.size()) << c.canticle;
        EXPECT_EQ(lines[c.line], c.text) << c.canticle << " line " << c.line;
    }
}

// The plural text becomes the value found, so the last dynamic value that finds its source
// picks the form: the cant's 1 read before the damage bonus's 13 reads plural, after it
// singular (each keeps its own placeholder, so the text itself is the same).
TEST_F(CanticleTextTest, PluralFollowsTheLastValueFound)
{
    const auto lines = Lines("Canticle_TextBuffs");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[14], "1 and 13: many");
    EXPECT_EQ(lines[15], "1 and 13: one");

    const auto canticle = Named("Canticle_TextBuffs");
    const auto items = canticle->GetDescription();
    (void)items[14]->GetParams();
    EXPECT_EQ(items[14]->ValueUseForPlural(), "13");
}

// A value that finds no source removes its placeholder and leaves the authored plural text:
// no task, no player buff (the enemy's buff of the kind is not read), no canticle bound.
TEST_F(CanticleTextTest, AMissingSourceRemovesItsPlaceholderAndKeepsThePlural)
{
    const auto bare = Lines("Canticle_TextBare");
    ASSERT_EQ(bare.size(), 4u);
    EXPECT_EQ(bare[0], "Repairs  health point");
    EXPECT_EQ(bare[1], "+ tiles of range");
    EXPECT_EQ(Lines("Canticle_TextEnemyOnly"), std::vector<std::string>{"+ damage point"});

    CanticleI2LocItem unbound("CanticleTexts/Heal", std::nullopt,
                              std::vector<std::shared_ptr<CanticleI2LocDynamicValue>>{std::make_shared<CanticleI2LocTaskHeal>()});
    unbound.dynamicParams->front()->SetParamName(CanticleI2LocDynamicValue::PARAM_NAME::HEAL);
    unbound.ValueUseForPlural(std::string("1"));
    unbound.Initialize(std::any(42));
    EXPECT_EQ(ILocalizableExtensions::Translate(unbound), "Repairs  health point");
    EXPECT_EQ(unbound.ValueUseForPlural(), "1");
}

// Fixed parameters come first in their order, then the dynamic ones; missing lists give
// none; an item with fixed parameters only keeps its authored plural; an untranslated term
// reads as the term.
TEST_F(CanticleTextTest, FixedParametersComeFirstAndKeepTheirPlural)
{
    const auto heal = Named("Canticle_TextHeal");
    CanticleI2LocItem item("CanticleTexts/Heal", std::vector<I2LocParamValue>{{"B", "2"}, {"A", "1"}},
                           std::vector<std::shared_ptr<CanticleI2LocDynamicValue>>{
                               std::make_shared<CanticleI2LocTaskHeal>(), std::make_shared<CanticleI2LocBuffPlayerUpdateRange>()});
    item.dynamicParams->at(0)->SetParamName(CanticleI2LocDynamicValue::PARAM_NAME::HEAL);
    item.dynamicParams->at(1)->SetParamName(CanticleI2LocDynamicValue::PARAM_NAME::RANGE);
    item.Initialize(std::any(static_cast<const Canticle*>(heal.get())));
    const auto params = item.GetParams();
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[0].Name, "B");
    EXPECT_EQ(params[1].Name, "A");
    EXPECT_EQ(params[2].Name, "HEAL");
    EXPECT_EQ(params[2].Value, "17");
    EXPECT_EQ(params[3].Name, "RANGE");
    EXPECT_EQ(params[3].Value, std::nullopt);

    EXPECT_TRUE(CanticleI2LocItem().GetParams().empty());

    const auto bare = Lines("Canticle_TextBare");
    ASSERT_EQ(bare.size(), 4u);
    EXPECT_EQ(bare[2], "CanticleTexts/Unwritten");
    EXPECT_EQ(bare[3], "Lasts 2 turn");
    EXPECT_EQ(Lines("Canticle_TextHeal").at(1), "Lasts 2 turn");
}

// The shipped canticles' effect texts show the numbers of their own effect tasks and buffs.
TEST(CanticleShippedTextTest, ShippedEffectTextsShowTheirCanticlesNumbers)
{
    GameContent shipped;
    ASSERT_TRUE(shipped.result.Ok()) << ::testing::PrintToString(shipped.result.errors);
    Engine::LocalizationManager::Reset();
    ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
    const struct {
        const char* canticle;
        const char* text;
    } cases[] = {
        {"Canticle_PrayerOfTitanium", "Repairs 4 health points of every ally."},
        {"Canticle_PrayerOfTegrium", "Repairs 2 health points of every troop."},
        {"Canticle_CiphrantHarvest", "Gain 3 cognition points."},
        {"Canticle_LitanyOfTheZaphrine", "Hits ignore armour for 2 attacks."},
        {"Canticle_IncantationsOfTheBrathmoor", "+2 cognition at the start of each turn."},
        {"Canticle_BenedictionOfTheVelkenmar", "Commanders deal +2 energy damage."},
        {"Canticle_CantOfTheDulvenrow", "Allies deal +2 physical damage."},
        {"Canticle_ChantOfTheSkarnveilFist", "Troops' hits break 2 physical armour."},
        {"Canticle_Hushmere", "Allies' hits break 2 energy armour."},
        {"Canticle_MentivarOfMomentum", "+1 movement for every ally."},
        {"Canticle_OverwhelmingHaloveths", "+2 maximum energy armour and +2 maximum physical armour for every ally."},
        {"Canticle_YssaluneChorus", "+2 movement and +2 cognition at the start of each turn."},
        {"Canticle_TamingTheVessant", "Calms every ally's weapon spirit by 2."},
    };
    for (const auto& c : cases) {
        const auto canticle = shipped.Named<Canticle>(c.canticle);
        ASSERT_NE(canticle, nullptr) << c.canticle;
        const auto items = canticle->GetDescription();
        ASSERT_EQ(items.size(), 1u) << c.canticle;
        EXPECT_EQ(ILocalizableExtensions::Translate(*items[0]), c.text) << c.canticle;
    }
    Engine::LocalizationManager::Reset();
}

// A text value kind the game does not have refuses the canticle, naming the file and field.
TEST(CanticleTextLoadTest, AnUnknownTextValueKindIsALoadError)
{
    DefinitionFolder folder;
    folder.Write("Canticle", "Canticle_Misspelt",
                 R"("canticleType": 1, "canticleDescriptions": [{"$type": "CanticleI2LocItem", "term": "CanticleTexts/Heal",
                    "dynamicParams": [{"$type": "CanticleI2LocTaskHeall", "paramName": 9}]}])");
    folder.Write("Canticle", "Canticle_BadParam",
                 R"("canticleType": 1, "canticleDescriptions": [{"$type": "CanticleI2LocItem", "term": "CanticleTexts/Heal",
                    "dynamicParams": [{"$type": "CanticleI2LocTaskHeal", "paramName": 42}]}])");
    folder.Load();
    EXPECT_TRUE(AnyErrorNames(folder.result, {"Canticle_Misspelt.json", "dynamicParams", "CanticleI2LocTaskHeall"}))
        << ::testing::PrintToString(folder.result.errors);
    EXPECT_TRUE(AnyErrorNames(folder.result, {"Canticle_BadParam.json", "paramName"}))
        << ::testing::PrintToString(folder.result.errors);
    EXPECT_EQ(folder.registry.FindByName<Canticle>("Canticle_Misspelt"), nullptr);
}

// A skill with the behaviours it is given.
class BehaviourSkill : public BareSkill {
public:
    std::vector<std::shared_ptr<Dungeon::Data::SkillBehaviour>> GetBehaviours() const override { return behaviours; }
    std::vector<std::shared_ptr<Dungeon::Data::SkillBehaviour>> behaviours;
};

// The texts of every canticle a selection skill offers, line by line in canticle then item
// order; none without a skill, a task behaviour or a canticle.
TEST_F(CanticleTextTest, CanticleDescriptionListsEveryOfferedCanticlesLines)
{
    SkillI2LocCanticleDescription value;
    EXPECT_EQ(value.paramName, Dungeon::Attacks::SkillI2LocDynamicValue::PARAM_NAME::CANTICLES);

    auto task = std::make_shared<Dungeon::Data::SkillBehaviourTask>();
    task->canticles = {Named("Canticle_TextHeal"), Named("Canticle_TextCognition")};
    BehaviourSkill skill;
    skill.behaviours = {task};
    std::optional<std::string> plural = "7";
    const auto param = value.GetDynamicParam(&skill, plural);
    const std::string expected = "Repairs 17 health points\nLasts 2 turn\n+16 cognition points\nLasts 2 turn\n";
    EXPECT_EQ(param.Name, "CANTICLES");
    EXPECT_EQ(param.Value, expected);
    EXPECT_EQ(plural, expected);

    BehaviourSkill noBehaviour;
    BehaviourSkill noCanticles;
    noCanticles.behaviours = {std::make_shared<Dungeon::Data::SkillBehaviourTask>()};
    for (const Dungeon::Data::ISkill* none : {static_cast<const Dungeon::Data::ISkill*>(nullptr),
                                              static_cast<const Dungeon::Data::ISkill*>(&noBehaviour),
                                              static_cast<const Dungeon::Data::ISkill*>(&noCanticles)}) {
        std::optional<std::string> kept = "7";
        const auto empty = value.GetDynamicParam(none, kept);
        EXPECT_EQ(empty.Name, "CANTICLES");
        EXPECT_EQ(empty.Value, std::nullopt);
        EXPECT_EQ(kept, "7");
    }
}

} // namespace
} // namespace Cindral::Hub

namespace {
// Reaches the number text every text value uses.
struct NumberTextProbe : Cindral::Hub::CanticleI2LocDynamicValue {
    using CanticleI2LocDynamicValue::NumberText;
    Brasswick::Localization::I2LocParamValue GetDynamicParam(const Cindral::Hub::Canticle*,
                                                             std::optional<std::string>&) const override
    {
        return NewParam();
    }
};
} // namespace

// A float read from content rounds to the nearest whole; one that is no number, or beyond the
// int range, still prints a defined figure.
TEST(CanticleNumberTextTest, BrokenFloatsPrintADefinedFigure)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {2.0f, "2"},
        {2.5f, "3"},
        {-2.5f, "-3"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "2147483647"},
        {-std::numeric_limits<float>::infinity(), "-2147483648"},
        {1e30f, "2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberTextProbe::NumberText(c.value), c.text) << c.value;
}
