/*
 * Checks where the preferences store keeps its file, when a save writes it, and how it tells the
 * kinds of stored values apart. The store, the save count and the data folder override are static
 * state shared by the whole process, so the fixture resets them around each test. Tests choose a
 * folder first, then write through the store and compare the outcome with the file on disk, the
 * save count or the captured log.
 */
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "platform/core/Paths.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Brasswick::Engine {
namespace {

using Brasswick::Engine::LogType;

// Copies the value into a string, because the pointer getenv returns may not survive a later
// setenv or unsetenv. Nullopt keeps an unset variable distinct from one set to empty text.
std::optional<std::string> Get(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() { PlayerPrefs::ResetForTests(); }
    ~PlayerPrefsTest() override
    {
        PlayerPrefs::ResetForTests();
        Paths::SetDataDirOverride({});
    }

    LogCapture log;
    TemporaryFolder folder;
};

TEST_F(PlayerPrefsTest, StoreLivesInTheDataFolderAndFollowsItWhenItChanges)
{
    Paths::SetDataDirOverride(folder.Path() / "first");
    PlayerPrefs::Store().SetInt("Settings_Quality", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(KeyValueStore(folder.Path() / "first" / "settings.json").GetInt("Settings_Quality"), 2);

    Paths::SetDataDirOverride(folder.Path() / "second");
    // The override alone makes the next Store() call open the other folder's file, so the 2 saved
    // under "first" is not carried over. The count stays at 1 because it belongs to PlayerPrefs,
    // not to one store.
    EXPECT_FALSE(PlayerPrefs::Store().HasKey("Settings_Quality"));
    EXPECT_EQ(PlayerPrefs::Store().FilePath(), folder.Path() / "second" / "settings.json");
    EXPECT_EQ(PlayerPrefs::SaveCount(), 1u);
}

TEST_F(PlayerPrefsTest, TestFolderWinsOverTheDataFolderAndEverySaveIsCounted)
{
    Paths::SetDataDirOverride(folder.Path() / "data");
    PlayerPrefs::SetFolderForTests(folder.Path() / "tests");
    // With the folder already there, the missing file below can only mean that the save had
    // nothing to write.
    std::filesystem::create_directories(folder.Path() / "tests");
    EXPECT_TRUE(PlayerPrefs::Save());  // nothing changed: nothing written, still counted
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "tests" / "settings.json"));
    PlayerPrefs::Store().SetFloat("Settings_Volume_Music", 0.5f);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "tests" / "settings.json"));
    EXPECT_EQ(PlayerPrefs::SaveCount(), 2u);
}

TEST_F(PlayerPrefsTest, WithoutADataFolderSettingsLastTheRunAndNothingIsWritten)
{
    const struct Variable {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"HOME", Get("HOME")}, {"XDG_DATA_HOME", Get("XDG_DATA_HOME")}};
    for (const Variable& variable : saved) ::unsetenv(variable.name);
    Paths::Reset();

    PlayerPrefs::Store().SetInt("Settings_Quality", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::Store().GetInt("Settings_Quality"), 2);
    // Two saves fail but the error is logged once, while the value stays readable from memory.
    EXPECT_EQ(log.Count(LogType::Error, {"settings will not be kept"}), 1);

    // The checks above are EXPECTs, which carry on after a failure, so this restore is still
    // reached. A variable that was unset at the start stays unset.
    for (const Variable& variable : saved) {
        if (variable.value) ::setenv(variable.name, variable.value->c_str(), 1);
    }
    Paths::Reset();
}

TEST_F(PlayerPrefsTest, KindChecksTellIntsFromFloatsAndMissingKeys)
{
    PlayerPrefs::SetFolderForTests(folder.Path());
    KeyValueStore& store = PlayerPrefs::Store();
    // Zeros show that the checks go by the stored kind and not by the value, and the text "1"
    // shows that a string which looks like a number counts as neither.
    store.SetInt("int", 0);
    store.SetFloat("float", 0.0f);
    store.SetString("text", "1");
    const struct {
        const char* key;
        bool isInt;
        bool isFloat;
    } cases[] = {{"int", true, false}, {"float", false, true}, {"text", false, false}, {"missing", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerPrefs::HasInt(c.key), c.isInt) << c.key;
        EXPECT_EQ(PlayerPrefs::HasFloat(c.key), c.isFloat) << c.key;
    }
}

} // namespace
} // namespace Brasswick::Engine
