/*
 * Checks how a localised item becomes its final text, and how plural variants are chosen on their
 * own. The fixture resets the static LocalizationManager around each of its tests, picks English
 * and registers one global parameter source. Translate then sends a term, its parameters and an
 * optional plural number through ILocalizableExtensions, while the ApplyPlural tests call
 * I2LocalizationPlural directly on a string that is edited in place. The plural category follows
 * the manager's current language, so the language has to be set before either path runs. The popup
 * test needs no manager and uses no fixture.
 */
#include "framework/Localization/I2LocItem.h"
#include "framework/Localization/I2LocTermsPopup.h"
#include "framework/Localization/I2LocalizationPlural.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizationTestSupport.h"
#include "support/LocaleVariables.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Brasswick::Engine::LocalizationManager;
using Brasswick::Localization::I2LocalizationPlural;
using Brasswick::Localization::I2LocItem;
using Brasswick::Localization::I2LocParamValue;
using Brasswick::Localization::I2LocTermsPopup;
using Brasswick::Localization::ILocalizableExtensions;
using Params = std::optional<std::vector<I2LocParamValue>>;

// The shipped term tables with English current and one global parameter source, as the game
// runs once its configuration has started.
class LocalisationItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset comes before the two settings so that neither is made on top of what an earlier
        // test left. If the language cannot be set, the ASSERT ends SetUp and gtest skips the test
        // body, but TearDown still runs.
        LocalizationManager::Reset();
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
        LocalizationManager::AddParamsManager(&globals);
    }
    void TearDown() override { LocalizationManager::Reset(); }

    // The plural value is separate from the parameters: a "Count" parameter fills its placeholder
    // but does not pick a variant. Passing nullopt for the plural therefore leaves the tags in the
    // text.
    static std::string Translate(std::string term, Params params, std::optional<std::string> plural)
    {
        I2LocItem item(std::move(term), std::move(params));
        item.ValueUseForPlural(std::move(plural));
        return ILocalizableExtensions::Translate(item);
    }

    LocaleVariables locale{"C", nullptr, nullptr};
    LogCapture log;
    // SetUp gives the manager a pointer to this member. TearDown runs before the fixture's members
    // are destroyed, so the manager is reset while the pointer is still valid.
    LocalizationTests::TableParams globals{{{"G_COLOR_GREEN", "40D924FF"}, {"Ship", "global ship"}}};
};

// "Squad/Reinforcements" reads
//   [i2p_One]<color=#{[G_COLOR_GREEN]}>{[Count]}</color> unit joins from {[Ship]}
//   [i2p_Plural]<color=#{[G_COLOR_GREEN]}>{[Count]}</color> units join from {[Ship]}
TEST_F(LocalisationItemsTest, TranslateFillsItsOwnParametersThenThePluralThenTheGlobalOnes)
{
    const std::string term = "Squad/Reinforcements";
    struct Case {
        const char* what;
        Params params;
        std::optional<std::string> plural;
        std::string expected;
    };
    // The passes show in what is left over. With "count" for "Count", no source knows {[Count]},
    // so it stays in the text, whereas a parameter present with a null value is replaced by
    // nothing. An own G_COLOR_GREEN of 00000000 has already filled its placeholder when the global
    // pass arrives, so 40D924FF finds nothing to replace.
    const Case cases[] = {
        {"both parameters, plural", Params{{{"Count", "3"}, {"Ship", "Starhold"}}}, "3",
         "<color=#40D924FF>3</color> units join from Starhold"},
        {"both parameters, one", Params{{{"Count", "1"}, {"Ship", "Starhold"}}}, "1",
         "<color=#40D924FF>1</color> unit joins from Starhold"},
        {"names match case-sensitively", Params{{{"count", "3"}, {"Ship", "Starhold"}}}, "3",
         "<color=#40D924FF>{[Count]}</color> units join from Starhold"},
        {"a null value removes its placeholder", Params{{{"Count", "3"}, {"Ship", std::nullopt}}}, "3",
         "<color=#40D924FF>3</color> units join from "},
        {"its own parameters win over the global ones",
         Params{{{"Count", "2"}, {"Ship", "Starhold"}, {"G_COLOR_GREEN", "00000000"}}}, "2",
         "<color=#00000000>2</color> units join from Starhold"},
        {"no parameters: the global ones fill what they know", std::nullopt, "2",
         "<color=#40D924FF>{[Count]}</color> units join from global ship"},
        {"no plural number keeps every variant", Params{{{"Count", "3"}, {"Ship", "Starhold"}}}, std::nullopt,
         "[i2p_One]<color=#40D924FF>3</color> unit joins from Starhold[i2p_Plural]<color=#40D924FF>3</color> units "
         "join from Starhold"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Translate(term, c.params, c.plural), c.expected) << c.what;
    }
}

TEST_F(LocalisationItemsTest, ATermWithoutTranslationComesBackUntouched)
{
    // The missing term carries a placeholder and a plural tag itself, so either pass would visibly
    // alter it if it ran on the returned text.
    EXPECT_EQ(Translate("Squad/Missing{[Count]}[i2p_One]", Params{{{"Count", "1"}}}, "1"),
              "Squad/Missing{[Count]}[i2p_One]");
    EXPECT_TRUE(globals.asked.empty()) << "no parameter pass over an untranslated term";
}

TEST_F(LocalisationItemsTest, ApplyPluralPicksTheVariantOfTheNumbersCategory)
{
    const std::string units = "[i2p_One]1 unit[i2p_Plural]{0} units";
    struct Case {
        std::string text;
        std::optional<std::string> value;
        std::string expected;
    };
    // Blanks around the number are accepted, but text that is not a whole number, or is too large
    // for a 32-bit int such as 99999999999, leaves every variant in place. {0} survives because
    // ApplyPlural selects a variant and fills in nothing.
    const Case cases[] = {
        {units, "1", "1 unit"},
        {units, "5", "{0} units"},
        {units, " 5 ", "{0} units"},
        {units, std::nullopt, units},
        {units, "abc", units},
        {units, "2.5", units},
        {units, "99999999999", units},
        // No tag for the category: from the start to the second tag, first tag kept.
        {"[i2p_One]one[i2p_Few]few", "5", "[i2p_One]one"},
        // An empty variant: the next tag is skipped over.
        {"[i2p_One][i2p_Plural]many", "1", "[i2p_Plural]many"},
        // A variant at the very end is empty.
        {"[i2p_One]one[i2p_Plural]", "5", ""},
        // Tags are found whatever their case, once a lower-case one says there are any.
        {"[I2P_ONE]x[i2p_plural]y", "1", "x"},
        {"[I2P_ONE]x[I2P_PLURAL]y", "1", "[I2P_ONE]x[I2P_PLURAL]y"},
        {"no tags at all", "1", "no tags at all"},
    };
    for (const Case& c : cases) {
        // ApplyPlural rewrites its argument, so it works on a copy and the failure message can
        // still show the original text.
        std::string text = c.text;
        I2LocalizationPlural::ApplyPlural(text, c.value);
        EXPECT_EQ(text, c.expected) << c.text << " with " << c.value.value_or("null");
    }
}

TEST_F(LocalisationItemsTest, ApplyPluralFollowsTheCurrentLanguagesRules)
{
    // French counts 0 as one.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    // The 0 in the expected text is part of the One variant, not an inserted number. The other
    // variant holds {0}, so a wrong choice would be visible.
    std::string text = "[i2p_One]0 unité[i2p_Plural]{0} unités";
    I2LocalizationPlural::ApplyPlural(text, "0");
    EXPECT_EQ(text, "0 unité");
}

TEST(LocalisationTermsPopupTest, FiltersAreTheOnesSetInOrder)
{
    // The null middle filter is dropped without leaving a gap, giving two entries from three
    // arguments.
    EXPECT_EQ(I2LocTermsPopup("Skills", std::nullopt, "Buffs").Filters(), (std::vector<std::string>{"Skills", "Buffs"}));
    EXPECT_TRUE(I2LocTermsPopup().Filters().empty());
}

} // namespace
