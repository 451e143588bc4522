/*
 * Checks how format strings with numbered items are filled in, mostly by running tables of cases
 * through TextFormatter. TryFormat takes the language as an argument and reports success, while
 * Format takes no language and returns the format string itself on failure. The tests that use
 * Format reset the shared LocalizationManager first and again at the end. The last test covers
 * reading an argument as a whole number, which needs no formatting at all.
 */
#include "platform/localization/FormatArgument.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TextFormatter.h"
#include "platform/util/DateTime.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

struct Case {
    const char* format;
    std::vector<FormatArgument> arguments;
    const char* language;
    // Null in the table of bad formats, where the output is compared with an empty string instead.
    const char* expected;
};

// Item numbers pick arguments by position, so {1:D2}-{0:D3} with 7 and 3 gives 03-007. D sets a
// minimum digit count that leaves out the minus sign: -5 with D3 is -005, and 123 with D2 is not
// cut. In {0,4} the width pads on the left, and a negative width pads on the right. The language
// decides the decimal separator.
TEST(TextFormatterTest, FormatsPositionalItems)
{
    const Case cases[] = {
        {"{0}", {5}, "en", "5"},
        {"{1:D2}-{0:D3}", {7, 3}, "en", "03-007"},
        {"{0:D3}", {-5}, "en", "-005"},
        {"{0:D21}", {INT64_MIN}, "en", "-009223372036854775808"},
        {"{0:D2}", {123}, "en", "123"},
        {"{0} and {0}", {"twice"}, "en", "twice and twice"},
        {"{0:yyyy-M-d-HH-mm}", {DateTime(2025, 3, 7, 9, 5)}, "en", "2025-3-7-09-05"},
        {"{0:dd.MM.yyyy}", {DateTime(2025, 12, 24)}, "de", "24.12.2025"},
        {"{0}", {2.5f}, "en", "2.5"},
        {"{0}", {2.5f}, "fr", "2,5"},
        {"{0}", {2.5f}, "ru", "2,5"},
        {"{0}", {2.5f}, "zh-CN", "2.5"},
        {"{0}", {10.0f}, "en", "10"},
        {"{0}", {0.1f}, "en", "0.1"},
        {"{0}", {1.0f / 3.0f}, "en", "0.3333333"},
        {"{0}", {-0.75f}, "de", "-0,75"},
        {"{0}", {0.1}, "en", "0.1"},
        {"{0}", {true}, "en", "True"},
        {"{0:D3}", {std::size_t{42}}, "en", "042"},
        {"{0}", {nullptr}, "en", ""},
        {"{0,4}|{1,-3}|", {5, "ab"}, "en", "   5|ab |"},
        {"{{0}} {0}", {1}, "en", "{0} 1"},
        {"no items", {}, "en", "no items"},
        // Values are plain text, never read as formats again.
        {"{0}{1}", {"{1}%s%n", "x"}, "en", "{1}%s%nx"},
    };
    for (const Case& test : cases) {
        std::string out;
        EXPECT_TRUE(TextFormatter::TryFormat(test.format, test.arguments, test.language, out)) << test.format;
        EXPECT_EQ(out, test.expected) << test.format << " in " << test.language;
    }
}

// The output string starts filled to show that a failed TryFormat clears it. In the case {{0} the
// doubled brace is an escaped one, which leaves the closing brace without a partner.
TEST(TextFormatterTest, BadFormatGivesTheTextUnformatted)
{
    LogCapture quiet;
    LocalizationManager::Reset();
    const Case cases[] = {
        {"{1}", {1}, "en", nullptr},       {"{0", {1}, "en", nullptr},      {"}", {1}, "en", nullptr},
        {"{x}", {1}, "en", nullptr},       {"{-1}", {1}, "en", nullptr},    {"{0:X}", {1}, "en", nullptr},
        {"{0:F2}", {1.5f}, "en", nullptr}, {"{}", {1}, "en", nullptr},      {"{0,x}", {1}, "en", nullptr},
        {"{0,99999}", {1}, "en", nullptr}, {"{0:D999}", {1}, "en", nullptr}, {"{[G_SUBMIT]}", {1}, "en", nullptr},
        {"{{0}", {1}, "en", nullptr},
    };
    for (const Case& test : cases) {
        std::string out = "left over";
        EXPECT_FALSE(TextFormatter::TryFormat(test.format, test.arguments, test.language, out)) << test.format;
        EXPECT_EQ(out, "");
        EXPECT_EQ(TextFormatter::Format(test.format, test.arguments), test.format);
    }
    LocalizationManager::Reset();
}

TEST(TextFormatterTest, FormatsTranslatedTermsInTheCurrentLanguage)
{
    LogCapture quiet;
    LocalizationManager::Reset();
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    // The zero padding of 07 and 015 comes from the translated format, since the arguments are
    // plain numbers.
    EXPECT_EQ(TextFormatter::Format(LocalizationManager::Translate("Mission/Score"), {1200, 7, 15}),
              "Score 1200 (07 éliminations, 015 tours)");
    EXPECT_EQ(TextFormatter::Format(LocalizationManager::Translate("Mission/Accuracy"), {0.875f}), "Précision 0,875");
    // A date pattern taken from a term.
    EXPECT_EQ(DateTime(2026, 1, 2).Format(LocalizationManager::Translate("Formats/Date")), "02/01/2026");
    LocalizationManager::Reset();
}

// A string counts when all of it is an optionally signed integer, so +4 gives 4 but 12a and the
// empty string are refused. A float is refused even when its value is whole, as 2.0f is. After a
// refusal the value reads 0.
TEST(TextFormatterTest, WholeNumbersForPluralChoice)
{
    struct Number {
        FormatArgument argument;
        bool whole;
        std::int64_t value;
    };
    const Number numbers[] = {
        {5, true, 5}, {"12", true, 12}, {"-3", true, -3}, {"+4", true, 4}, {"1.5", false, 0},
        {"", false, 0}, {"12a", false, 0}, {2.0f, false, 0}, {nullptr, false, 0},
    };
    for (const Number& test : numbers) {
        std::int64_t value = 0;
        EXPECT_EQ(test.argument.TryGetWholeNumber(value), test.whole);
        EXPECT_EQ(value, test.value);
    }
}

} // namespace
