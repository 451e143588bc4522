/*
 * Tests how the platform layer describes the machine: the language taken from locale names and
 * variables, the device and operating system, and the graphics device. LanguageFromLocale is
 * checked alone on a table of names, then through GetSystemLanguage, whose result also decides
 * which interface language LocalizationManager starts with. Graphics data and the current language
 * are shared state, so the tests reset them after use.
 */
#include "platform/localization/LocalizationManager.h"
#include "platform/system/SystemInfo.h"
#include "support/LocaleVariables.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

using namespace Brasswick::Engine;

namespace {

TEST(SystemInfoTest, LanguageFromLocaleNames)
{
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // The language part decides, whatever its case, and an encoding or @modifier is ignored. Only
    // Chinese also looks at the region: CN and SG give simplified, TW and HK traditional, and none
    // gives plain Chinese. "C" and "POSIX" count as English, while an unknown or empty name gives
    // Unknown.
    const Case cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"fr_CA", SystemLanguage::French},
        {"de_DE@euro", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},
        {"tr_TR.UTF-8", SystemLanguage::Turkish},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"EN_us", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SystemInfo::LanguageFromLocale(test.locale), test.expected) << test.locale;
    }
}

TEST(SystemInfoTest, SystemLanguageTakesTheFirstSetVariableAndPicksTheFirstInterfaceLanguage)
{
    LocaleVariables variables;
    LogCapture quiet;
    struct Case {
        // The three values are in order of precedence. A null pointer or an empty string passes
        // the choice on to the next one.
        const char* all;
        const char* messages;
        const char* lang;
        SystemLanguage expected;
        const char* interfaceLanguage;
    };
    // In the second row the empty first value is skipped and de_DE.UTF-8 wins over fr_FR. The last
    // three rows show the fallbacks: traditional Chinese gets the simplified interface, while
    // Italian and an unknown language get English.
    const Case cases[] = {
        {"ru_RU.UTF-8", "de_DE", "fr_FR", SystemLanguage::Russian, "Russian"},
        {"", "de_DE.UTF-8", "fr_FR", SystemLanguage::German, "German"},
        {nullptr, nullptr, "fr_FR.UTF-8", SystemLanguage::French, "French"},
        {nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "Chinese (Simplified)"},
        {nullptr, nullptr, "it_IT.UTF-8", SystemLanguage::Italian, "English"},
        {nullptr, nullptr, nullptr, SystemLanguage::Unknown, "English"},
    };
    for (const Case& test : cases) {
        variables.Use(test.all, test.messages, test.lang);
        EXPECT_EQ(SystemInfo::GetSystemLanguage(), test.expected) << (test.lang ? test.lang : "none");
        // The interface language is chosen once and kept, so without this the later rows would
        // still see Russian from the first.
        LocalizationManager::Reset();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), test.interfaceLanguage);
    }
    // Keeps the last row's choice from reaching other tests.
    LocalizationManager::Reset();
}

TEST(SystemInfoTest, DesktopFactsAndHeadlessGraphicsUntilTheRendererSetsThem)
{
    EXPECT_STREQ(SystemInfo::DeviceTypeName(SystemInfo::GetDeviceType()), "Desktop");
    EXPECT_TRUE(SystemInfo::IsDesktop());
    EXPECT_FALSE(SystemInfo::IsMobile());
    EXPECT_FALSE(SystemInfo::IsConsole());
    // One byte less than the buffer is offered, so the name ends in a zero even if it was cut.
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(SystemInfo::DeviceName(), host);
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    EXPECT_STREQ(SystemInfo::OperatingSystemFamilyName(SystemInfo::GetOperatingSystemFamily()), "Linux");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux ", 0), 0u);
    EXPECT_GT(SystemInfo::SystemMemorySize(), 0);

    // These are the values in place before a device has been set.
    EXPECT_EQ(SystemInfo::GraphicsDevice().name, "headless");
    EXPECT_EQ(SystemInfo::GraphicsDevice().vendorId, 0);
    SystemInfo::SetGraphicsDevice({4, "Test GPU", "OpenGL", "Test vendor", 0x10de, "4.6"});
    EXPECT_EQ(SystemInfo::GraphicsDevice().vendor, "Test vendor");
    // Brings back the headless values, which other tests in the same process rely on.
    SystemInfo::ResetGraphicsDevice();
    EXPECT_EQ(SystemInfo::GraphicsDevice().type, "headless");
}

} // namespace
