/*
 * Makes saving and loading go wrong on purpose and checks that each failure is reported with its
 * cause and leaves the state's info and records as they were. FailOn arms the fixture's file
 * system to fail one operation, two derived file systems disturb the folders in the middle of a
 * save, and other tests spoil the files between a save and a load. A save goes to the temporary
 * folder first and reaches the slot through renames, so what the slot holds afterwards depends on
 * which side of that swap the fault falls.
 */
#include "SaveStoreFixture.h"

#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace SaveTests {

using Op = FaultyFileSystem::Op;

namespace {

// A hub record of a class the save registry does not know: the serializer refuses to write it.
class UnregisteredStarhold : public Cindral::Saves::SaveDataStarhold {};

// Changes the first match only. ASSERT_NE returns from this helper alone, so after a failed search
// the text is unchanged and the caller goes on; the function is void because ASSERT macros need
// that.
void Replace(std::string& text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << text;
    text.replace(at, from.size(), to);
}

} // namespace

class SaveStoreFaultTest : public SaveStoreTest {
protected:
    std::string Temp() const { return SaveState::GetTempPath(); }
};

TEST_F(SaveStoreFaultTest, EveryWriteFailureLeavesStateListsAndSlotAsTheyWere)
{
    const struct {
        const char* what;
        Op op;
        const char* path;  // piece of the failing path; filled with the slot's paths below
        // Which matching call fails, counted from 1. The path is matched as a piece, so "Meta.sav"
        // also matches "Meta.sav.ref"; the side file is written first, and 2 therefore hits the
        // data file.
        int at;
        const char* message;
        // Takes the temporary path because some messages contain the full name of the file in it.
        std::function<std::string(const std::string& temp)> expected;
        bool withLeftover = false;  // a "3tmp" from an earlier interrupted save
        bool phantomRef = false;    // an old side file in the temporary folder
        // False only when the fault comes after the new folder is in place; the slot then holds
        // the new save and is not compared with its old contents.
        bool beforeSwap = true;
        bool withTemp = false;  // a "Temp" left by an earlier failed save
    } cases[] = {
        {"delete temp", Op::DeleteFolder, "Temp", 1, "injected fault",
         [](const std::string&) { return std::string("Fail to delete temporary profile folder injected fault"); },
         false, false, true, true},
        {"create temp on a read-only disk", Op::CreateFolder, "Temp", 1, "Read-only file system",
         [](const std::string&) { return std::string("Fail to create the temporary profile folder Read-only file system"); }},
        {"old side file", Op::DeleteFile, "Meta.sav.ref", 1, "injected fault",
         [](const std::string&) { return std::string("Fail to delete the reference save file injected fault"); }, false, true},
        {"side file", Op::Write, "Meta.sav.ref", 1, "injected fault",
         [](const std::string& temp) { return "Fail to serialize the reference data " + temp + "Meta.sav.ref message:injected fault"; }},
        {"data file on a full disk", Op::Write, "Meta.sav", 2, "No space left on device",
         [](const std::string& temp) { return "Fail to serialize the save data " + temp + "Meta.sav message:No space left on device"; }},
        {"second data file", Op::Write, "Dungeon.sav", 2, "injected fault",
         [](const std::string& temp) { return "Fail to serialize the save data " + temp + "Dungeon.sav message:injected fault"; }},
        {"info", Op::Write, "SaveState.sav", 1, "injected fault",
         [](const std::string&) { return std::string("Fail to serialize the save info data injected fault"); }},
        {"leftover before the swap", Op::DeleteFolder, "3tmp", 1, "injected fault",
         [](const std::string&) { return std::string("Fail to remove the index tmp profile folder 3 injected fault"); }, true},
        {"rename the slot", Op::Rename, "Saves/3", 1, "injected fault",
         [](const std::string&) { return std::string("Fail to rename old profile folder 3 injected fault"); }},
        // The previous contents go back into the slot folder.
        {"rename temp", Op::Rename, "Temp", 1, "injected fault",
         [](const std::string&) { return std::string("Fail to rename temporary profile folder 3 injected fault"); }},
        {"leftover after the swap", Op::DeleteFolder, "3tmp", 1, "injected fault",
         [](const std::string&) { return std::string("Fail to remove the index tmp profile folder 3 injected fault"); },
         false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the folder is emptied and the lists are rebuilt to keep
        // the outcome of one case out of the next.
        fs::remove_all(Root());
        SaveManager::RefreshSaveStates();
        auto state = FullState(3);
        state->dataBattle = nullptr;
        SaveOk(state, TYPE::NORMAL);
        // The leftovers are made after the good save, because a save clears them itself.
        if (c.withLeftover) fs::create_directories(Slot("3tmp"));
        if (c.withTemp) fs::create_directories(Slot("Temp"));
        const std::string slotBefore = Snapshot(Slot("3"));
        const auto infoBefore = state->data;
        auto listed = SaveManager::Get(3);

        // A later time and a countdown of 80 instead of 37 make the failing save carry different
        // values, so info updated too early would no longer match infoBefore.
        now = now + Brasswick::Engine::TimeSpan::FromSeconds(60);
        state->dataStarhold->story->overallVexilCountdown = 80;
        files.FailOn(c.op, c.path, c.at, c.message);
        if (c.phantomRef) files.phantom = Temp() + "Meta.sav.ref";
        SaveResult result;
        SaveManager::Save(state, TYPE::NORMAL, result);
        // Disarmed before the checks, since the second save further down has to run without
        // faults.
        files.FailOn(Op::None, "");
        files.phantom.clear();

        EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
        EXPECT_EQ(result.error, c.expected(Temp()));
        EXPECT_EQ(state->data.dateUpdated, infoBefore.dateUpdated);
        EXPECT_EQ(state->data.currentDeployment, infoBefore.currentDeployment);
        EXPECT_EQ(state->data.crc32Meta, infoBefore.crc32Meta);
        // Compares pointers: the list must still hold the very same object, not a fresh one with
        // equal values.
        EXPECT_EQ(SaveManager::Get(3), listed) << "lists are not rebuilt";
        if (c.beforeSwap) {
            EXPECT_EQ(Snapshot(Slot("3")), slotBefore);
        }

        SaveManager::RefreshSaveStates();
        ASSERT_TRUE(SaveManager::Get(3)) << "the slot is still listed";
        // The same state must be savable again after any of these faults, and this save must also
        // clear a folder left under the 3tmp name.
        SaveManager::Save(state, TYPE::NORMAL, result);
        EXPECT_TRUE(result.Succeeded()) << result.error;
        EXPECT_FALSE(fs::exists(Slot("3tmp")));
    }
}

TEST_F(SaveStoreFaultTest, RecordTheSerializerRefusesFailsBeforeAnyFileIsWritten)
{
    auto state = SaveState::Create(0, TYPE::NORMAL);
    state->dataStarhold = std::make_shared<UnregisteredStarhold>();
    SaveResult result;
    state->Save(TYPE::NORMAL, result);
    EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
    // rfind with position 0 tests the beginning of the text, since the rest is the serializer's
    // own cause.
    EXPECT_EQ(result.error.rfind("Fail to serialize data for Meta.sav ", 0), 0u) << result.error;
    EXPECT_FALSE(fs::exists(Slot("0")));
}

// The written folder gone before the swap (another program cleaning up): the old slot must
// stay where it is and the save must not report success.
TEST_F(SaveStoreFaultTest, AWrittenFolderThatVanishesBeforeTheSwapLeavesTheSlot)
{
    struct VanishingTemp : FaultyFileSystem {
        Status WriteFile(const std::string& path, std::string_view bytes) override
        {
            Status written = FaultyFileSystem::WriteFile(path, bytes);
            // SaveState.sav is written after the data files whose checksums it holds, so removing
            // the folder at this point leaves a save in which each write succeeded but nothing
            // remains to rename.
            if (path == SaveState::GetTempPath() + SaveState::FILE_SAVE_STATE) {
                fs::remove_all(Cindral::Saves::SaveUtils::GetTempProfilePath());
            }
            return written;
        }
    } vanishing;

    auto state = FullState(2);
    SaveOk(state, TYPE::NORMAL);
    const std::string slotBefore = Snapshot(Slot("2"));
    const auto infoBefore = state->data;

    // Installed only after the good save. The pointer must go back to files before the test ends,
    // because vanishing is a local object.
    SaveFileSystem::Set(&vanishing);
    now = now + Brasswick::Engine::TimeSpan::FromSeconds(60);
    SaveResult result;
    SaveManager::Save(state, TYPE::NORMAL, result);
    SaveFileSystem::Set(&files);

    EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
    EXPECT_EQ(result.error, "Fail to rename temporary profile folder 2 the temporary folder is missing");
    EXPECT_EQ(Snapshot(Slot("2")), slotBefore);
    EXPECT_FALSE(fs::exists(Slot("2tmp")));
    EXPECT_EQ(state->data.dateUpdated, infoBefore.dateUpdated);
}

// The swap's renames last only once the Saves folder is synced after them: a folder that
// cannot be synced (here, moved away under the save just after its last rename) fails the
// save, and the previous save stays beside the slot for the recovery.
TEST_F(SaveStoreFaultTest, TheSwapSyncsTheSavesFolderAfterItsRenames)
{
    struct RootGoneAfterSwap : FaultyFileSystem {
        fs::path root, aside;
        Status Rename(const std::string& from, const std::string& to) override
        {
            Status renamed = FaultyFileSystem::Rename(from, to);
            // Fires only on a successful rename of the temporary folder into the slot. The entire
            // Saves folder then moves aside, so the sync that follows cannot find it, while the
            // rename itself still reports success.
            if (renamed && from == Cindral::Saves::SaveUtils::GetTempProfilePath()) fs::rename(root, aside);
            return renamed;
        }
    } moving;
    moving.root = Root();
    moving.aside = Root().string() + "-aside";

    auto state = FullState(2);
    SaveOk(state, TYPE::NORMAL);
    const std::string previous = Snapshot(Slot("2"));

    SaveFileSystem::Set(&moving);
    // The new save gets a later dateUpdated, which is what lets the two snapshots differ below.
    now = now + Brasswick::Engine::TimeSpan::FromSeconds(60);
    SaveResult result;
    SaveManager::Save(state, TYPE::NORMAL, result);
    SaveFileSystem::Set(&files);
    // Moved back before the folder checks, because the Slot paths lead through the root.
    fs::rename(moving.aside, Root());

    EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
    EXPECT_EQ(result.error.rfind("Fail to sync the save folder after the swap of profile folder 2 cannot sync the folder ", 0), 0u)
        << result.error;
    EXPECT_EQ(Snapshot(Slot("2tmp")), previous) << "the previous save is kept until the swap is synced";
    ASSERT_TRUE(fs::exists(Slot("2") / SaveState::FILE_SAVE_STATE));
    EXPECT_NE(Snapshot(Slot("2")), previous);

    // The complete slot is the one listed; its next save clears the leftover.
    SaveManager::RefreshSaveStates();
    ASSERT_TRUE(SaveManager::Get(2));
    SaveOk(state, TYPE::NORMAL);
    EXPECT_FALSE(fs::exists(Slot("2tmp")));
}

TEST_F(SaveStoreFaultTest, DataFilesAreWrittenBeforeAnyFolderIsRenamed)
{
    auto state = FullState(1);
    SaveOk(state, TYPE::NORMAL);
    // The second save is the one recorded, as only then is there an old slot folder to rename as
    // well as the temporary one.
    files.journal.clear();
    SaveOk(state, TYPE::NORMAL);
    // firstRename starts one past the last entry so that std::min can lower it to the first rename
    // found, while lastWrite simply keeps the latest index.
    std::size_t lastWrite = 0, firstRename = files.journal.size();
    for (std::size_t i = 0; i < files.journal.size(); ++i) {
        if (files.journal[i].rfind("write ", 0) == 0) lastWrite = i;
        if (files.journal[i].rfind("rename ", 0) == 0) firstRename = std::min(firstRename, i);
    }
    EXPECT_LT(lastWrite, firstRename);
    // Three data files, their three side files and SaveState.sav make 7.
    EXPECT_EQ(std::count_if(files.journal.begin(), files.journal.end(),
                            [](const std::string& entry) { return entry.rfind("write ", 0) == 0; }),
              7);
}

TEST_F(SaveStoreFaultTest, ReadFailuresNameTheFileAndLeaveTheStateAsItWas)
{
    auto state = FullState(2);
    state->dataBattle = nullptr;
    SaveOk(state, TYPE::NORMAL);
    // For "Meta.sav" the read number is 2 because the side file, whose name contains it, is read
    // first; the same holds for Dungeon.sav.
    const struct {
        const char* what;
        const char* path;
        int at;
        const char* expected;
    } cases[] = {
        {"hub side file", "Meta.sav.ref", 1, "Fail to deserialize the reference data Meta.sav.ref: injected fault"},
        {"hub data file", "Meta.sav", 2, "Fail to deserialize the save data Meta.sav injected fault"},
        {"mission data file", "Dungeon.sav", 2, "Fail to deserialize the save data Dungeon.sav injected fault"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveManager::RefreshSaveStates();
        auto listed = SaveManager::Get(2);
        files.FailOn(Op::Read, c.path, c.at);
        SaveResult result;
        SaveManager::Load(2, result);
        files.FailOn(Op::None, "");
        EXPECT_EQ(result.error, c.expected);
        EXPECT_EQ(SaveManager::Get(), nullptr);
        // The hub record read before the failing file is not kept either.
        EXPECT_FALSE(listed->dataStarhold);
        EXPECT_FALSE(listed->dataDungeon);
    }

    // The index 9 differs from the slot 2 that is asked for, so finding it afterwards shows that
    // the failed read did not touch the info.
    SaveState info;
    info.data.index = 9;
    files.FailOn(Op::Read, "SaveState.sav");
    SaveResult result;
    info.LoadInfo(2, result);
    EXPECT_EQ(result.error, "Error when loading the save info injected fault");
    EXPECT_EQ(info.data.index, 9) << "the info is left as it was";
}

TEST_F(SaveStoreFaultTest, BadDataFilesAreRejected)
{
    const auto deep = std::string(300, '[') + std::string(300, ']');
    const std::string missionGuid = mission->guid.ToString();
    const std::string roomGuid = room->guid.ToString();
    const struct {
        const char* what;
        const char* file;  // the file changed and named; no record is taken, not even those read before it
        std::function<void(const fs::path& file)> spoil;
        const char* cause;  // a piece of the cause, so that each case fails for its own reason
    } cases[] = {
        {"garbage", "Dungeon.sav", [](const fs::path& f) { WriteText(f, "this is not a save"); }, "parse"},
        {"truncated", "Dungeon.sav", [](const fs::path& f) { auto t = ReadText(f); WriteText(f, t.substr(0, t.size() / 2)); },
         "parse"},
        {"unknown type tag", "Dungeon.sav",
         [](const fs::path& f) { auto t = ReadText(f); Replace(t, "\"SaveDataDungeon\"", "\"SomethingElse\""); WriteText(f, t); },
         "unknown type \"SomethingElse\""},
        {"reference outside the side file", "Dungeon.sav",
         [](const fs::path& f) { WriteText(f.string() + ".ref", R"({"refObjects": []})"); }, "outside the reference list"},
        // A side file is named itself, gone or cut short, never read as an empty list.
        {"no side file", "Dungeon.sav.ref", [](const fs::path& f) { fs::remove(f); }, "the file is missing"},
        {"truncated side file", "Dungeon.sav.ref",
         [](const fs::path& f) { auto t = ReadText(f); WriteText(f, t.substr(0, t.size() / 2)); }, "the file is cut short"},
        {"garbage side file", "Battle.sav.ref", [](const fs::path& f) { WriteText(f, "not a list"); },
         "the file is damaged"},
        {"side file naming an asset of another kind", "Dungeon.sav",
         [&](const fs::path& f) {
             // The room is a real asset, so the swapped id is found in the database but has the
             // wrong type for the mission field. The side file reads well by itself, hence the
             // error names Dungeon.sav.
             auto t = ReadText(f.string() + ".ref");
             Replace(t, missionGuid, roomGuid);
             WriteText(f.string() + ".ref", t);
         },
         "does not fit this field"},
        // Both would fail to parse anyway, so only the cause shows that the bound was applied.
        {"oversized", "Dungeon.sav",
         [](const fs::path& f) {
             WriteText(f, "{}");
             // Grows the file to one byte past the limit, the smallest size that must be refused.
             fs::resize_file(f, Cindral::Saves::SaveTypes::GetSerializer().Limits().maxInputBytes + 1);
         },
         "too large"},
        {"too deep", "Dungeon.sav", [deep](const fs::path& f) { WriteText(f, deep); }, "nesting deeper than"},
        {"out-of-range enum", "Battle.sav",
         [](const fs::path& f) { auto t = ReadText(f); Replace(t, "\"template\":0", "\"template\":42"); WriteText(f, t); },
         "unknown value of template: 42"},
        {"no record", "Battle.sav", [](const fs::path& f) { WriteText(f, "null"); }, "no record"},
        {"record of another kind", "Battle.sav",
         [](const fs::path& f) { auto t = ReadText(f); Replace(t, "\"SaveDataBattle\"", "\"SaveDataStarhold\""); WriteText(f, t); },
         "does not fit this field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Root());
        // FullState has a battle record, so the load goes through all three records; for the
        // Battle.sav cases the hub and mission come before the file that fails.
        SaveOk(FullState(0), TYPE::NORMAL);
        c.spoil(Slot("0") / c.file);
        SaveManager::RefreshSaveStates();
        auto listed = SaveManager::Get(0);
        ASSERT_TRUE(listed);
        SaveResult result;
        SaveManager::Load(0, result);
        EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
        // Side files have their own wording, with a colon: "Fail to deserialize the reference data
        // Dungeon.sav.ref: " against "Fail to deserialize the save data Dungeon.sav ".
        const bool side = std::string_view(c.file).ends_with(".ref");
        const std::string prefix = std::string("Fail to deserialize the ") + (side ? "reference data " : "save data ") +
                                   c.file + (side ? ": " : " ");
        EXPECT_EQ(result.error.rfind(prefix, 0), 0u) << result.error;
        // The search starts behind the prefix, so the cause has to appear in the detail and not in
        // the wording shared by the cases.
        EXPECT_NE(result.error.find(c.cause, prefix.size()), std::string::npos) << result.error;
        EXPECT_FALSE(listed->dataStarhold);
        EXPECT_FALSE(listed->dataDungeon);
        EXPECT_FALSE(listed->dataBattle);
        EXPECT_EQ(SaveManager::Get(), nullptr);
    }
}

TEST_F(SaveStoreFaultTest, InfoWithAnOutOfRangeValueIsDamagedButAnUnknownStateIsLoadsCheck)
{
    const struct {
        const char* field;
        int value;
        // An info with a type, format or sector outside its range is damaged as a whole. State 7
        // is left to Load, which refuses it as nothing to load, so the info itself carries no
        // error.
        bool damaged;
    } cases[] = {{"type", 9, true}, {"format", 0, true}, {"sector", 99, true}, {"state", 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        fs::remove_all(Root());
        SaveOk(SaveManager::Create(1), TYPE::NORMAL);
        auto info = nlohmann::json::parse(ReadText(Slot("1") / "SaveState.sav"));
        info[c.field] = c.value;
        WriteText(Slot("1") / "SaveState.sav", info.dump());
        SaveManager::RefreshSaveStates();
        // A damaged slot is still listed; InfoError is where the damage shows, and it is empty for
        // a good info.
        ASSERT_TRUE(SaveManager::Get(1));
        EXPECT_EQ(SaveManager::Get(1)->InfoError().empty(), !c.damaged);
    }
}

// A slot whose info holds a number that is none is listed as damaged, the cause naming the info
// file and the field, rather than showing "Awakening NaN" and loading.
TEST_F(SaveStoreFaultTest, InfoWithANonFiniteNumberIsDamagedNamingTheFileAndField)
{
    for (const char* text : {"NaN", "Infinity", "-Infinity"}) {
        SCOPED_TRACE(text);
        fs::remove_all(Root());
        SaveOk(SaveManager::Create(1), TYPE::NORMAL);
        auto info = nlohmann::json::parse(ReadText(Slot("1") / "SaveState.sav"));
        // JSON has no number for these values, so they are stored as text; a real NaN put into the
        // json object would be dumped as null.
        info["currentDeployment"] = text;
        WriteText(Slot("1") / "SaveState.sav", info.dump());
        SaveManager::RefreshSaveStates();
        const auto listed = SaveManager::Get(1);
        ASSERT_TRUE(listed);
        const std::string cause = listed->InfoError();
        EXPECT_NE(cause.find("SaveState.sav"), std::string::npos) << cause;
        EXPECT_NE(cause.find("currentDeployment: not a finite number"), std::string::npos) << cause;
        SaveResult result;
        // Being listed does not make the slot loadable: Load must refuse it and leave no current
        // state.
        SaveManager::Load(1, result);
        EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
        EXPECT_EQ(SaveManager::Get(), nullptr);
    }
}

} // namespace SaveTests
