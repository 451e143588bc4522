/*
 * Covers a settings store that keeps int, float and string values by key and writes them to one
 * JSON file with a section per kind. Setters change memory and mark the store as changed, and Save
 * writes only when something did change. Most tests save, open a second store on the same path and
 * check what it read. The others put damaged, leftover or blocked files in its way and check that
 * old data, pending changes and later saves survive.
 */
#include "platform/settings/KeyValueStore.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include <unistd.h>

using Brasswick::Engine::KeyValueStore;
using Brasswick::Engine::LogType;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    LogCapture log;
    // These paths are built from folder, so they have to follow it. The .bad and .tmp names are
    // the ones the store itself uses and must change along with it.
    fs::path file = folder / "settings.json";
    fs::path bad = folder / "settings.json.bad";
    fs::path temporary = folder / "settings.json.tmp";
};

TEST_F(KeyValueStoreTest, EveryKindSurvivesSaveAndLoad)
{
    // Contains bytes beyond ASCII and characters that JSON has to escape: quotes, a newline, a tab
    // and a backslash.
    const std::string text = "Grüße, \"quoted\"\n\ttabbed \\ slash";
    {
        KeyValueStore store(file);
        store.SetInt("Settings_Quality", 2);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        // 0.1f has no exact binary or short decimal value, so this checks that enough digits are
        // written to get the same float back.
        store.SetFloat("Settings_Volume_Master", 0.1f);
        store.SetFloat("whole", 1.0f);
        // Lies at the very end of the float range: digits rounded outwards could be rejected as
        // out of range on loading.
        store.SetFloat("huge", -FLT_MAX);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetString("name", text);
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    // Opened after the first store is gone, so what it returns comes from the file.
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("Settings_Quality"), 2);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetFloat("Settings_Volume_Master"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole"), 1.0f);
    EXPECT_EQ(store.GetFloat("huge"), -FLT_MAX);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetString("name"), text);
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string counts as a value and wins over the default.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    // A float that happens to be whole is still a float after the round trip.
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    // Loading is not a change.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(KeyValueStoreTest, GetterOfAnotherKindOrMissingKeyReturnsItsDefault)
{
    KeyValueStore store(file);
    store.SetInt("count", 3);
    store.SetFloat("volume", 0.5f);
    // Looks like a number but stays a string: GetInt below returns its default, not 7.
    store.SetString("name", "7");

    // No conversion between kinds, not even from int to float: the result is 9.5, not 3.
    EXPECT_EQ(store.GetFloat("count", 9.5f), 9.5f);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    // Without a default of the caller's own, a missing key gives zero or an empty string.
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");

    // Setting another kind replaces the value and its kind.
    store.SetFloat("count", 2.5f);
    EXPECT_EQ(store.GetFloat("count"), 2.5f);
    EXPECT_EQ(store.GetInt("count", -1), -1);
}

TEST_F(KeyValueStoreTest, DeletedKeysStayDeletedAfterSave)
{
    {
        // Each block opens the file anew, so its first checks show what the block before it really
        // saved.
        KeyValueStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetString("c", "3");
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.HasKey("a"));
        store.DeleteKey("a");
        // Deleting a key that isn't there does nothing.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // Empties the store in memory only; the file follows with the Save below.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("c"));
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(KeyValueStoreTest, SavesOnlyWhenSomethingChanged)
{
    {
        KeyValueStore store(file);
        // With nothing to write, Save still reports success.
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(fs::exists(file));  // nothing to write yet
        // Deleting from an empty store removes nothing, so it must not count as a change.
        store.DeleteKey("x");
        store.DeleteAll();
        EXPECT_FALSE(store.HasUnsavedChanges());
        store.SetInt("x", 1);
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
    }
    // Hand-edit the file: a store that changes nothing must not overwrite it.
    WriteText(file, R"({"int": {"x": 1, "y": 5}})");
    KeyValueStore store(file);
    // Setting the value a key already has leaves the store unchanged, so the Save below doesn't
    // write.
    store.SetInt("x", 1);
    store.SetInt("y", 5);
    EXPECT_FALSE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    // Compared as text, so a rewrite with the same values but other spacing would show too.
    EXPECT_EQ(ReadText(file), R"({"int": {"x": 1, "y": 5}})");
}

TEST_F(KeyValueStoreTest, CorruptFileIsMovedAsideAndDefaultsApply)
{
    struct Case {
        const char* name;
        std::string text;
        const char* cause;  // part of the warning
    };
    // Some cases sit just past a limit: 2147483648 is INT_MAX + 1, the overlong key has one
    // character too many, and 1e39 is above the largest float, about 3.4e38. Where a case can, it
    // uses key "a", so the checks below would notice a value kept from a file that was rejected.
    const Case cases[] = {
        {"not JSON", "{\"int\": {\"a\": 1", "parse"},
        {"empty file", "", "parse"},
        {"top level array", "[1, 2]", "not an object"},
        {"section not an object", R"({"int": [1]})", "not an object"},
        {"unknown section", R"({"bool": {"a": true}})", "unknown section"},
        {"float in int section", R"({"int": {"a": 1.5}})", "not an integer"},
        {"int out of range", R"({"int": {"a": 2147483648}})", "int range"},
        {"string in float section", R"({"float": {"a": "0.5"}})", "not a number"},
        {"float out of range", R"({"float": {"a": 1e39}})", "float range"},
        {"null float", R"({"float": {"a": null}})", "not a number"},
        {"number in string section", R"({"string": {"a": 1}})", "not a string"},
        {"key in two sections", R"({"int": {"a": 1}, "string": {"a": "x"}})", "more than one section"},
        {"empty key", R"({"int": {"": 1}})", "empty key"},
        {"overlong key", "{\"int\": {\"" + std::string(KeyValueStore::MaxKeyLength + 1, 'k') + "\": 1}}", "key longer"},
        {"too large", "{\"string\": {\"a\": \"" + std::string(KeyValueStore::MaxFileBytes, 'x') + "\"}}", "too large"},
    };
    // A neighbour in the same folder, to show that the clean-up touches only the store's own
    // files.
    WriteText(folder / "other.json", "untouched");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier .bad file is replaced, so only the latest corrupt text is kept.
        WriteText(bad, "an older bad file");
        WriteText(file, c.text);
        // Cleared so that the count below covers this case alone.
        log.entries.clear();

        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", 11), 11);
        // The file is moved, not copied, and a new one appears only with the next Save.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadText(bad), c.text);
        // One warning has to name both the path and the cause.
        EXPECT_EQ(log.Count(LogType::Warning, {file.string(), c.cause}), 1);

        // The store works normally from there on.
        store.SetInt("a", 4);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(KeyValueStore(file).GetInt("a"), 4);
        // Saving again must leave the set-aside file as it is.
        EXPECT_EQ(ReadText(bad), c.text);
    }
    EXPECT_EQ(ReadText(folder / "other.json"), "untouched");
}

TEST_F(KeyValueStoreTest, LeftoverTemporaryFileFromACrashIsIgnored)
{
    {
        KeyValueStore store(file);
        store.SetFloat("Settings_Volume_Music", 0.25f);
        ASSERT_TRUE(store.Save());
    }
    const std::string complete = ReadText(file);
    WriteText(temporary, R"({"float": {"Settings_Volume_Music": 0.9)");  // cut off mid-write

    {
        KeyValueStore store(file);
        // The last complete save wins, and opening the store deletes the leftover without treating
        // the real file as corrupt.
        EXPECT_EQ(store.GetFloat("Settings_Volume_Music"), 0.25f);
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_FALSE(fs::exists(bad));
        EXPECT_EQ(ReadText(file), complete);
    }

    // A crash during the very first save: only the temporary file exists.
    fs::remove(file);
    // Valid JSON this time, and still not adopted: a temporary file never counts as a save, so the
    // store starts empty.
    WriteText(temporary, R"({"float": {"Settings_Volume_Music": 0.9}})");
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("Settings_Volume_Music"));
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(bad));
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsTheOldFileAndThePendingChanges)
{
    KeyValueStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    const std::string old = ReadText(file);

    // A folder in the way of the temporary file makes the write fail, whoever runs the test.
    fs::create_directory(temporary);
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Save());
    // The change stays pending after the failure, so the later Save writes 2 without another
    // SetInt.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(ReadText(file), old);
    EXPECT_EQ(log.Count(LogType::Error, {"settings.json.tmp"}), 1);

    // Removes the empty folder, which clears the way for the retry.
    fs::remove(temporary);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(file).GetInt("a"), 2);
}

TEST_F(KeyValueStoreTest, UnwritableFolderKeepsTheOldFile)
{
    // Root could write to the folder despite its permissions, so Save would succeed and the test
    // would fail for no reason.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    KeyValueStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // Read and search remain allowed but not writing, so no file can be created or renamed in the
    // folder.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    store.SetInt("a", 2);
    const bool saved = store.Save();
    // Restored before the checks, so that the folder can be used and deleted normally again.
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_FALSE(saved);
    EXPECT_EQ(KeyValueStore(file).GetInt("a"), 1);
}

TEST_F(KeyValueStoreTest, RefusesValuesItCouldNotWriteOrReadBack)
{
    KeyValueStore store(file);
    // Gives the refused NaN and infinity an older value that they must leave in place.
    store.SetFloat("volume", 0.5f);

    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*set)(KeyValueStore& store);
        // Null where the key is not looked up afterwards.
        const char* key;
    };
    const Case cases[] = {
        {"NaN", [](KeyValueStore& s) { s.SetFloat("volume", std::nanf("")); }, "volume"},
        {"infinity", [](KeyValueStore& s) { s.SetFloat("volume", INFINITY); }, "volume"},
        {"empty key", [](KeyValueStore& s) { s.SetInt("", 1); }, ""},
        {"overlong key",
         [](KeyValueStore& s) { s.SetInt(std::string(KeyValueStore::MaxKeyLength + 1, 'k'), 1); },
         nullptr},
        {"key not UTF-8", [](KeyValueStore& s) { s.SetInt("bad\xFF", 1); }, "bad\xFF"},
        {"string not UTF-8", [](KeyValueStore& s) { s.SetString("text", "\xC3\x28"); }, "text"},
        {"overlong UTF-8 form", [](KeyValueStore& s) { s.SetString("text", "\xC0\xAF"); }, "text"},
        {"string too long",
         [](KeyValueStore& s) { s.SetString("text", std::string(KeyValueStore::MaxStringLength + 1, 'x')); },
         "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.entries.clear();
        c.set(store);
        EXPECT_EQ(log.Count(LogType::Warning, {"not storing"}), 1);
        // "volume" is skipped because it does exist, with its earlier value; that is checked after
        // the loop.
        if (c.key && std::string(c.key) != "volume") {
            EXPECT_FALSE(store.HasKey(c.key));
        }
    }
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    // Exactly the maximum length is still accepted; the refused string above was one longer.
    store.SetString("ok", std::string(KeyValueStore::MaxStringLength, 'x'));
    store.SetString("text", "\xF0\x9F\x8E\xB2 dice");
    EXPECT_EQ(store.GetString("text"), "\xF0\x9F\x8E\xB2 dice");
    ASSERT_TRUE(store.Save());

    // What was written is plain, valid JSON with the values in their sections.
    const auto written = nlohmann::json::parse(ReadText(file));
    // 0.5 is exact both as float and as double, so the two can be compared directly; 0.1f would
    // differ from 0.1.
    EXPECT_EQ(written["float"]["volume"], 0.5);
    EXPECT_EQ(written["string"]["text"], "\xF0\x9F\x8E\xB2 dice");
    // The int section is written even with no values in it: looking up a missing name in a const
    // json object is not allowed.
    EXPECT_EQ(written["int"].size(), 0u);
}

} // namespace
