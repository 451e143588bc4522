/*
 * Checks the small conversion helpers: text formatting that answers bad input with an empty
 * string, the keyboard layout guessed from the device locale, and conversions between bool and
 * int. Tests that depend on a locale set it through a local LocaleVariables object before they
 * call the helper.
 */
#include "support/LocaleVariables.h"
#include "support/LogCapture.h"

#include "config/ApplicationExtensions.h"
#include "config/BoolExtensions.h"
#include "config/IntExtensions.h"
#include "config/StringExtensions.h"
#include "platform/core/Application.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace Cindral::Boot {
namespace {

using Brasswick::Engine::LocalizationManager;

TEST(StringExtensionsTest, TryFormatFormatsOrGivesTheEmptyText)
{
    const LocaleVariables locale("en_GB.UTF-8", nullptr, nullptr);
    LogCapture log;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    LocalizationManager::Reset();
    struct Case {
        const char* text;
        std::string (*format)(const char*);
        const char* expected;
    };
    // Rows wrap their own call because the argument lists differ in length and type. In the second
    // row D3 pads 7 to "007" and width 4 right-aligns "ab" behind two spaces; in the third,
    // doubled braces come out as single literal ones.
    const Case cases[] = {
        {"{0} of {1}", [](const char* t) { return StringExtensions::TryFormat(t, {3, 5}); }, "3 of 5"},
        {"{0:D3}/{1,4}", [](const char* t) { return StringExtensions::TryFormat(t, {7, "ab"}); }, "007/  ab"},
        {"{{0}} {0}", [](const char* t) { return StringExtensions::TryFormat(t, {1.5f}); }, "{0} 1.5"},
        {"100% plain", [](const char* t) { return StringExtensions::TryFormat(t, {}); }, "100% plain"},
        // Every failure gives "": an index with no argument, an open brace, a format the
        // argument does not know.
        {"{1}", [](const char* t) { return StringExtensions::TryFormat(t, {1}); }, ""},
        {"{0", [](const char* t) { return StringExtensions::TryFormat(t, {1}); }, ""},
        {"}", [](const char* t) { return StringExtensions::TryFormat(t, {}); }, ""},
        {"{0:Q}", [](const char* t) { return StringExtensions::TryFormat(t, {1}); }, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.format(c.text), c.expected) << c.text;
    }
    LocalizationManager::Reset();
}

TEST(ApplicationExtensionsTest, AFrenchDeviceIsAzertyAndTheValueExtensionsConvert)
{
    struct Case {
        const char* locale;
        bool azerty;
    };
    // The language decides, not the country: fr_CA counts as AZERTY and de_BE does not. A locale
    // without a language, "C" or empty, gives false.
    for (const Case& c : {Case{"fr_FR.UTF-8", true}, Case{"fr_CA", true}, Case{"en_GB.UTF-8", false},
                          Case{"de_BE", false}, Case{"C", false}, Case{"", false}}) {
        const LocaleVariables locale(c.locale, nullptr, nullptr);
        EXPECT_EQ(ApplicationExtensions::IsAzerty(), c.azerty) << c.locale;
    }

    static_assert(BoolExtensions::ToInt(true) == 1 && BoolExtensions::ToInt(false) == 0);
    static_assert(!IntExtensions::ToBool(0));
    // These values would expose a shortcut: 2 has its lowest bit clear, and -1 and INT_MIN are
    // negative.
    for (const int value : {1, -1, 2, INT_MAX, INT_MIN}) {
        EXPECT_TRUE(IntExtensions::ToBool(value)) << value;
    }
}

} // namespace
} // namespace Cindral::Boot
