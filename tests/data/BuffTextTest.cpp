#include "data/BuffTestSupport.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/BuffAggro.h"
#include "data/BuffBurn.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffI2LocAttributeDamage.h"
#include "data/BuffI2LocBuffBurnDamage.h"
#include "data/BuffI2LocBuffDefensiveMatrix.h"
#include "data/BuffI2LocBuffKnowledgeCriticalUpBonus.h"
#include "data/BuffI2LocItem.h"
#include "data/BuffKnowledge.h"
#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <any>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace BuffTests {
namespace {

using Brasswick::Localization::I2LocParamValue;
using PARAM = BuffI2LocDynamicValue::PARAM_NAME;

template <class T> std::shared_ptr<BuffI2LocDynamicValue> Param(PARAM name)
{
    auto param = std::make_shared<T>();
    param->SetParamName(name);
    return param;
}

std::shared_ptr<BuffI2LocItem> Item(std::string term, std::vector<std::shared_ptr<BuffI2LocDynamicValue>> dynamic,
                                    std::vector<I2LocParamValue> fixed = {})
{
    return std::make_shared<BuffI2LocItem>(std::move(term), std::move(fixed), std::move(dynamic));
}

class BuffTextTest : public ::testing::Test {
protected:
    BuffTextTest()
    {
        Engine::LocalizationManager::Reset();
        EXPECT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
    }
    ~BuffTextTest() override { Engine::LocalizationManager::Reset(); }

    // The value the item gives for the parameter of that name; "(unset)" when it has none.
    static std::string ValueOf(const BuffI2LocItem& item, const std::string& name)
    {
        for (const auto& param : item.GetParams()) {
            if (param.Name == name) return param.Value ? *param.Value : "(unset)";
        }
        return "(absent)";
    }
};

// What is tested: the shipped taunt's description fills its own numbers in.
// Actions: describe the content taunt (range 3.5, armour 2 and 1) in English, then in French.
// Expected: "3.5" (French "3,5"), "2" and "1" in their places, the singular form picked by "1".
TEST_F(BuffTextTest, ATauntDescribesItsRangeAndArmourWithTheLastNumberPickingThePlural)
{
    BuffContent content;
    auto aggro = std::dynamic_pointer_cast<BuffAggro>(content.registry.FindByName("BuffAggro", "BuffAggro_Provoke"));
    ASSERT_NE(aggro, nullptr);
    const auto held = aggro->CloneAs<BuffAggro>();
    EXPECT_EQ(held->GetDescription(), "Draws foes within 3.5 cells; armour +2 physical, +1 energy point");
    held->armorEnergic = 3;
    EXPECT_EQ(held->GetDescription(), "Draws foes within 3.5 cells; armour +2 physical, +3 energy points");
    held->aggroRange = 2.0f;
    ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(held->GetDescription(), "Attire les ennemis à 2 cases ; armure +2 physique, +3 points d'énergie");
    held->aggroRange = 2.5f;
    EXPECT_EQ(held->GetDescription(), "Attire les ennemis à 2,5 cases ; armure +2 physique, +3 points d'énergie");
}

// What is tested: each parameter kind reads its own number, and nothing from a buff of
// another kind. Actions: bind one item to buffs of several kinds, read the parameters.
// Expected: the numbers as text, a float in its shortest form; unset for another kind.
TEST_F(BuffTextTest, ParametersReadTheirBuffsNumbersAndNothingFromAnotherKind)
{
    const auto item = Item("Buffs/Test",
                           {Param<BuffI2LocBuffBurnDamage>(PARAM::DAMAGE),
                            Param<BuffI2LocBuffDefensiveMatrix>(PARAM::DEFENSIVE_MATRIX_DODGE),
                            Param<BuffI2LocAttributeDamage>(PARAM::BONUS)},
                           {I2LocParamValue("FIXED", "7")});
    Buff plain;
    plain.AddModifier(Attribute::CreateDefault<AttributeDamage>(Engine::Guid::New(), 1.0f));
    plain.AddModifier(Attribute::CreateDefault<AttributeCritical>(Engine::Guid::New(), 9.0f));
    plain.AddModifier(Attribute::CreateDefault<AttributeDamage>(Engine::Guid::New(), 4.0f));
    BuffBurn burn;
    burn.damagePerTurn = 3;
    BuffDefensiveMatrix matrix;
    matrix.dodgePercent = 37.5f;

    const struct {
        const char* what;
        const Buff* buff;
        std::vector<std::string> values; // FIXED, DAMAGE, DEFENSIVE_MATRIX_DODGE, BONUS
    } cases[] = {
        {"a burn", &burn, {"7", "3", "(unset)", "0"}},
        {"a matrix", &matrix, {"7", "(unset)", "37.5", "0"}},
        {"a plain buff: the last damage modifier", &plain, {"7", "(unset)", "(unset)", "4"}},
        {"no buff", nullptr, {"7", "(unset)", "(unset)", "(unset)"}},
    };
    for (const auto& c : cases) {
        item->Initialize(std::any(c.buff));
        const auto params = item->GetParams();
        ASSERT_EQ(params.size(), 4u) << c.what;
        EXPECT_EQ(*params[0].Name, "FIXED") << c.what << ": fixed parameters come first";
        std::vector<std::string> values;
        for (const auto& param : params)
            values.push_back(param.Value ? *param.Value : "(unset)");
        EXPECT_EQ(values, c.values) << c.what;
    }

    item->Initialize(std::any(&burn));
    item->Initialize(std::any(std::string("not a buff")));
    EXPECT_EQ(item->GetBoundBuff(), nullptr) << "anything but a buff unbinds";
}

// An unset parameter's placeholder reads as nothing in the translated text.
TEST_F(BuffTextTest, APlaceholderOfAnUnsetParameterVanishes)
{
    auto burn = std::make_shared<BuffBurn>();
    burn->hasDescription = true;
    burn->buffDescription =
        Item("Buffs/Knowledge_Description", {Param<BuffI2LocBuffKnowledgeCriticalUpBonus>(PARAM::BONUS)});
    EXPECT_EQ(burn->GetDescription(), "+% critical chance");
}

// Floats are written as the platform writes reals, never through the C library's locale.
TEST_F(BuffTextTest, FloatsFollowTheGamesLanguageNotTheProcessLocale)
{
    auto matrix = std::make_shared<BuffDefensiveMatrix>();
    matrix->dodgePercent = 2.5f;
    matrix->hasDescription = true;
    matrix->buffDescription =
        Item("Buffs/DefensiveMatrix_Description", {Param<BuffI2LocBuffDefensiveMatrix>(PARAM::DEFENSIVE_MATRIX_DODGE)});
    // Where the machine has a comma-decimal locale, the process runs under it for this check.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const bool comma = std::setlocale(LC_ALL, "fr_FR.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(matrix->GetDescription(), "Dodges 2.5% of the attacks") << (comma ? "under a comma locale" : "");
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(matrix->GetDescription(), "Esquive 2,5 % des attaques");
    matrix->dodgePercent = 100.0f;
    EXPECT_EQ(matrix->GetDescription(), "Esquive 100 % des attaques");
}

// What is tested: copies of one template share its description item, yet each tooltip shows
// its own number. Actions: two units' copies with critical bonus 10 and 40 are described in
// turn, in both orders. Expected: "+10% critical chance" and "+40% critical chance" each time.
TEST_F(BuffTextTest, CopiesSharingOneDescriptionEachShowTheirOwnNumbers)
{
    auto knowledge = std::make_shared<BuffKnowledge>();
    knowledge->hasDescription = true;
    knowledge->buffDescription =
        Item("Buffs/Knowledge_Description", {Param<BuffI2LocBuffKnowledgeCriticalUpBonus>(PARAM::BONUS)});
    const auto first = knowledge->CloneAs<BuffKnowledge>();
    const auto second = knowledge->CloneAs<BuffKnowledge>();
    first->criticalBonus = 10;
    second->criticalBonus = 40;
    ASSERT_EQ(first->buffDescription, second->buffDescription);
    EXPECT_EQ(first->criticalGuid, second->criticalGuid);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(second->GetDescription(), "+40% critical chance");
        EXPECT_EQ(first->GetDescription(), "+10% critical chance");
        EXPECT_EQ(first->GetDescription(), "+10% critical chance");
        EXPECT_EQ(second->GetDescription(), "+40% critical chance");
    }
}

} // namespace
} // namespace BuffTests
