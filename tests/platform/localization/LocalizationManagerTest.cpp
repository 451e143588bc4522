/*
 * Tests the LocalizationManager: choosing and loading a language, falling back when files or terms
 * are unusable, plural categories, parameter insertion, the startup language and upper-casing. The
 * manager is used through static calls and keeps its state between them, so the fixture resets it
 * around each test. Tests that need their own files write them to a temporary folder and point
 * Paths at it before the manager first loads anything. Many also count log entries, so that a
 * problem is reported once and names its file or term.
 */
#include "LocalizationTestSupport.h"

#include "platform/core/LogType.h"
#include "platform/core/Paths.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/PluralCategory.h"
#include "support/LocaleVariables.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

using namespace Brasswick::Engine;
using LocalizationTests::TableParams;

namespace {

// The locale member is in place before SetUp runs, so a reset manager that picks its first
// language sees this locale and not the machine's.
class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationManager::Reset(); }
    void TearDown() override
    {
        LocalizationManager::Reset();
        // Drops any content override. The temporary folder it points to is a local of the test
        // body and is already gone by now.
        Paths::Reset();
    }

    // The first language is English whatever the machine's locale.
    LocaleVariables locale{"C", nullptr, nullptr};
    LogCapture log;
};

TEST_F(LocalizationManagerTest, PluralCategoryPerLanguage)
{
    struct Case {
        const char* code;
        std::int64_t number;
        PluralCategory expected;
    };
    // Russian goes by the last digits: 21 and 101 end in 1 and are One, but 11 and 111 end in 11
    // and are Many; 2 to 4 and 22 are Few, but 12 and 14 are Many. The sign is dropped, so -3
    // counts as 3 and is Few. French also treats 0 as One, and Chinese has no singular, so 1 is
    // Plural. The unknown code xx follows the English rule. INT64_MIN is there because its
    // positive value doesn't fit in 64 signed bits, so a plain negation would overflow.
    const Case cases[] = {
        {"en", 0, PluralCategory::Plural},  {"en", 1, PluralCategory::One},    {"en", 2, PluralCategory::Plural},
        {"de", 1, PluralCategory::One},     {"de", 0, PluralCategory::Plural}, {"es", 1, PluralCategory::One},
        {"es", 21, PluralCategory::Plural}, {"tr", 1, PluralCategory::One},    {"tr", 5, PluralCategory::Plural},
        {"fr", 0, PluralCategory::One},     {"fr", 1, PluralCategory::One},    {"fr", 2, PluralCategory::Plural},
        {"ru", 1, PluralCategory::One},     {"ru", 21, PluralCategory::One},   {"ru", 101, PluralCategory::One},
        {"ru", 11, PluralCategory::Many},   {"ru", 111, PluralCategory::Many}, {"ru", 2, PluralCategory::Few},
        {"ru", 4, PluralCategory::Few},     {"ru", 22, PluralCategory::Few},   {"ru", 12, PluralCategory::Many},
        {"ru", 14, PluralCategory::Many},   {"ru", 5, PluralCategory::Many},   {"ru", 0, PluralCategory::Many},
        {"ru", -3, PluralCategory::Few},    {"zh-CN", 1, PluralCategory::Plural}, {"zh-CN", 0, PluralCategory::Plural},
        {"xx", 1, PluralCategory::One},     {"xx", INT64_MIN, PluralCategory::Plural},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LocalizationManager::GetPluralType(test.code, test.number), test.expected)
            << test.code << " " << test.number;
    }
}

TEST_F(LocalizationManagerTest, EveryShippedLanguageLoadsWithItsCodeAndTerms)
{
    for (const auto& language : LocalizationManager::Languages()) {
        // Stops the test on failure, because the checks below would otherwise read whatever
        // language was current before.
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage(language.name)) << language.name;
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), language.name);
        EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), language.code);
        const auto text = LocalizationManager::GetTranslation("Menu/Continue");
        ASSERT_TRUE(text.has_value()) << language.name;
        EXPECT_FALSE(text->empty());
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("German"));
    EXPECT_EQ(LocalizationManager::Translate("Menu/Quit"), "Beenden");
}

TEST_F(LocalizationManagerTest, MissingTermStandsForItselfAndUnknownLanguageKeepsTheCurrentOne)
{
    // French is chosen so that keeping the current language can be told apart from falling back to
    // English.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    // GetTranslation lets a caller detect a missing term, while Translate gives text that can be
    // shown at once: the term itself.
    EXPECT_FALSE(LocalizationManager::GetTranslation("Menu/NoSuchTerm").has_value());
    EXPECT_EQ(LocalizationManager::Translate("Menu/NoSuchTerm"), "Menu/NoSuchTerm");

    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "fr");
    EXPECT_EQ(log.Count(LogType::Error, {"Klingon"}), 1);
}

TEST_F(LocalizationManagerTest, UnusableTermFileFallsBackToEnglishNamingTheFile)
{
    struct Case {
        const char* what;
        const char* frenchFile;  // null: no file at all
    };
    // In each row the French file is refused as a whole: one term that is a number, or one empty
    // name, is enough. The code inside the file must also match the language asked for, which
    // catches a file saved under the wrong name.
    const Case cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"code\": \"fr\", \"terms\": {"},
        {"another code", R"({"code": "de", "terms": {}})"},
        {"terms not an object", R"({"code": "fr", "terms": []})"},
        {"a term that is not text", R"({"code": "fr", "terms": {"Menu/Quit": 3}})"},
        {"an empty term name", R"({"code": "fr", "terms": {"": "x"}})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TemporaryFolder content;
        std::filesystem::create_directories(content / "localization");
        WriteText(content / "localization/en.json", R"({"code": "en", "terms": {"Menu/Quit": "Quit"}})");
        if (test.frenchFile) {
            WriteText(content / "localization/fr.json", test.frenchFile);
        }
        // The manager is reset after the override is set, so nothing loaded from the previous
        // row's folder is left and the next load reads the new one.
        Paths::Reset();
        Paths::SetContentDirOverride(content.Path());
        LocalizationManager::Reset();
        // The entries of earlier rows are dropped so that the count of exactly one error holds for
        // this row alone.
        log.entries.clear();

        // The call reports failure although a usable language is current afterwards, so the result
        // tells whether French was loaded and not whether text is available.
        EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("French"));
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
        EXPECT_EQ(LocalizationManager::Translate("Menu/Quit"), "Quit");
        EXPECT_EQ(log.Count(LogType::Error, {"fr.json", "using English"}), 1);
    }
}

// One term of 50 MB among sound ones: that term alone is refused, named in the error, and
// stands for itself; a term of exactly the limit and every other term of the file are kept.
TEST_F(LocalizationManagerTest, AnOversizedTermIsLeftOutAndTheRestOfTheFileKept)
{
    TemporaryFolder content;
    std::filesystem::create_directories(content / "localization");
    // The limit is inclusive: a text of exactly MaxTextLength is kept.
    const std::string atLimit(LocalizationManager::MaxTextLength, 'a');
    // The huge term sits between sound ones, so a reader that stopped at it would also lose
    // Lore/AtLimit and Menu/Play. Its length is 50 * 1024 * 1024 = 52,428,800 characters.
    WriteText(content / "localization/en.json",
              R"({"code": "en", "terms": {"Menu/Quit": "Quit", "Lore/Huge": ")" + std::string(50u * 1024u * 1024u, 'x') +
                  R"(", "Lore/AtLimit": ")" + atLimit + R"(", "Menu/Play": "Play"}})");
    Paths::SetContentDirOverride(content.Path());

    // No language has been set, so this first Translate is what loads English. That is why setting
    // the override after the reset in SetUp is early enough.
    EXPECT_EQ(LocalizationManager::Translate("Menu/Quit"), "Quit");
    EXPECT_EQ(LocalizationManager::Translate("Menu/Play"), "Play");
    EXPECT_EQ(LocalizationManager::Translate("Lore/AtLimit"), atLimit);
    EXPECT_EQ(LocalizationManager::Translate("Lore/Huge"), "Lore/Huge");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    // The first count checks that the error names file and term; the second has no text to match
    // and counts every error.
    EXPECT_EQ(log.Count(LogType::Error, {"en.json", "Lore/Huge", "left out"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {}), 1) << "nothing else is refused";
}

TEST_F(LocalizationManagerTest, WithEnglishUnusableTooEveryTermStandsForItself)
{
    TemporaryFolder content;
    std::filesystem::create_directories(content / "localization");
    Paths::SetContentDirOverride(content.Path());
    // The folder exists but holds no files, so Russian fails and so does the English fallback. The
    // language code is still en, and Translate works with no terms at all.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Russian"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    EXPECT_EQ(LocalizationManager::Translate("Menu/Quit"), "Menu/Quit");
    // The failed English load is reported once, not again for the later Translate.
    EXPECT_EQ(log.Count(LogType::Error, {"en.json"}), 1);
}

TEST_F(LocalizationManagerTest, GlobalParametersComeFromTheFirstSourceThatKnowsThem)
{
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
    // G_SUBMIT is in both sources, and the empty text in the first one is a real answer: it must
    // win over the second source's value.
    TableParams glyphs({{"G_SKIP_INTRODUCTION", "[Esc]"}, {"G_SUBMIT", ""}});
    TableParams colours({{"G_COLOR_HEALTH", "FF3344FF"}, {"G_SUBMIT", "ignored"},
                         {"AMOUNT", "{[G_COLOR_HEALTH]}"}});
    LocalizationManager::AddParamsManager(&glyphs);
    LocalizationManager::AddParamsManager(&colours);
    // Adding a source twice must not list it twice, or the single removal further down would leave
    // an entry that is still asked.
    LocalizationManager::AddParamsManager(&glyphs);  // listed once

    EXPECT_EQ(LocalizationManager::Translate("Boot/SkipHint"), "Press [Esc] to skip");
    // Walks through the cases from left to right: G_SUBMIT is replaced by nothing, G_COLOR_HEALTH
    // by its value, an unknown name and a name with a space keep their brackets, and an opening
    // bracket without an end stays as it is. AMOUNT inserts text that looks like a parameter and
    // is left alone, which also rules out endless replacement.
    std::string text = "A{[G_SUBMIT]}B {[G_COLOR_HEALTH]} {[G_UNKNOWN]} {[bad name]} {[AMOUNT]} {[";
    LocalizationManager::ApplyLocalizationParams(text);
    // The first source answers G_SUBMIT (empty); an inserted value is not searched again.
    EXPECT_EQ(text, "AB FF3344FF {[G_UNKNOWN]} {[bad name]} {[G_COLOR_HEALTH]} {[");

    // With glyphs gone no source knows the name, so the placeholder stays visible in the text. The
    // asked list is cleared first so that it shows only requests made after the removal.
    LocalizationManager::RemoveParamsManager(&glyphs);
    glyphs.asked.clear();
    EXPECT_EQ(LocalizationManager::Translate("Boot/SkipHint"), "Press {[G_SKIP_INTRODUCTION]} to skip");
    EXPECT_TRUE(glyphs.asked.empty());
    // The manager was given a pointer to a local object, so it is removed before that object goes
    // out of scope.
    LocalizationManager::RemoveParamsManager(&colours);
}

TEST_F(LocalizationManagerTest, StartupLanguageTable)
{
    struct Case {
        SystemLanguage system;
        const char* language;
    };
    // The three Chinese settings share the one Chinese language offered, and systems set to a
    // language outside the offered ones start in English.
    const Case cases[] = {
        {SystemLanguage::French, "French"},
        {SystemLanguage::German, "German"},
        {SystemLanguage::Spanish, "Spanish"},
        {SystemLanguage::Turkish, "Turkish"},
        {SystemLanguage::Russian, "Russian"},
        {SystemLanguage::Chinese, "Chinese (Simplified)"},
        {SystemLanguage::ChineseSimplified, "Chinese (Simplified)"},
        {SystemLanguage::ChineseTraditional, "Chinese (Simplified)"},
        {SystemLanguage::English, "English"},
        {SystemLanguage::Portuguese, "English"},
        {SystemLanguage::Italian, "English"},
        {SystemLanguage::Japanese, "English"},
        {SystemLanguage::Unknown, "English"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LocalizationManager::LanguageFor(test.system), test.language) << static_cast<int>(test.system);
    }
}

TEST_F(LocalizationManagerTest, UpperCaseFollowsTheCurrentLanguage)
{
    struct Case {
        const char* language;
        const char* term;
        const char* expected;
    };
    // Turkish turns i into the dotted İ. German keeps ß where it is, as letters are mapped one to
    // one and it isn't expanded to SS. French accents survive, and Chinese has no case, so its
    // text comes back unchanged.
    const Case cases[] = {
        {"Turkish", "Sectors/Harbour", "DIŞ LİMAN İSKELESİ"},
        {"Russian", "Sectors/Harbour", "ВНЕШНЯЯ ГАВАНЬ"},
        {"German", "Sectors/Harbour", "ÄUßERER HAFEN"},
        {"French", "Sectors/Harbour", "PORT EXTÉRIEUR"},
        {"English", "Sectors/Harbour", "OUTER HARBOUR"},
        {"Chinese (Simplified)", "Sectors/Harbour", "外港"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage(test.language));
        EXPECT_EQ(LocalizationManager::ToUpper(LocalizationManager::Translate(test.term)), test.expected)
            << test.language;
    }
    // Only Turkish dots the capital I; bytes that are not UTF-8 pass through.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
    // In English both ı and i become a plain I. The byte FF can't occur in UTF-8, and C3 starts a
    // two-byte character that the end of the string cuts off, so the decoder must copy it without
    // reading past the end.
    EXPECT_EQ(LocalizationManager::ToUpper("ıi ёж ĳ \xFF\xC3"), "II ЁЖ Ĳ \xFF\xC3");
}

} // namespace
