/*
 * Runs the save code against a throwaway folder by replacing process-wide hooks: the data folder,
 * the clock, the language and the file system. The fixture's constructor sets the hooks, registers
 * two assets in the save database and then makes the static SaveManager start afresh; its
 * destructor undoes the hooks while the members they point to still exist. Saves made through the
 * installed file system are journaled and can fail, and otherwise reach the real disk. ReadText,
 * WriteText and Snapshot go straight to the disk, so they leave no journal entry and cannot trip a
 * fault.
 */
#pragma once

// Shared set-up of the save store tests: a temporary data folder, a hand-driven clock, English
// texts, the shipped content with a save database listing the assets the tests refer to, and a
// file system that can be told to fail one operation.

#include "../support/GameContent.h"
#include "../support/LogCapture.h"
#include "../support/TemporaryFolder.h"

#include "hub/Mission.h"
#include "platform/core/Paths.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/util/DateTime.h"
#include "platform/util/TimeSpan.h"
#include "saves/DiskSaveFileSystem.h"
#include "saves/SaveClock.h"
#include "saves/SaveDataBaseObject.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveFileSystem.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/SaveUtils.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace SaveTests {

namespace fs = std::filesystem;
using Cindral::Saves::SaveFileSystem;

// The disk, with one operation made to fail: the n-th call (from 1) of that kind whose path
// contains a piece of text. Every call is journaled as "<op> <path>".
class FaultyFileSystem : public Cindral::Saves::DiskSaveFileSystem {
public:
    enum class Op { None, List, CreateFolder, DeleteFolder, DeleteFile, Rename, Read, Write };

    // None matches no operation, so a fresh object passes every call on to the disk.
    Op failOp = Op::None;
    // Matched as a substring: "Meta.sav" also matches "Meta.sav.ref", and an empty text matches
    // every path.
    std::string failPath;  // a piece of the path (the source of a rename)
    int failAt = 1;
    std::string failMessage = "injected fault";
    std::vector<std::string> journal;
    // A path reported as existing although it does not.
    std::string phantom;

    // Restarts the count, so calls made before arming do not use up the n-th place. The journal is
    // kept and still holds the earlier calls.
    void FailOn(Op op, std::string path, int at = 1, std::string message = "injected fault")
    {
        failOp = op;
        failPath = std::move(path);
        failAt = at;
        failMessage = std::move(message);
        seen = 0;
    }

    bool Exists(const std::string& path) override
    {
        // The phantom must equal the whole path, and an empty one is switched off. Existence
        // checks are not journaled and have no injected failure.
        return (!phantom.empty() && path == phantom) || DiskSaveFileSystem::Exists(path);
    }
    Status ListFolders(const std::string& folder, std::vector<std::string>& names) override
    {
        // Here and in the overrides below, an injected failure returns before the disk is touched,
        // so the files stay as they were before the call.
        if (Hit(Op::List, "list", folder)) return Status::Fail(failMessage);
        return DiskSaveFileSystem::ListFolders(folder, names);
    }
    Status CreateFolder(const std::string& folder) override
    {
        if (Hit(Op::CreateFolder, "mkdir", folder)) return Status::Fail(failMessage);
        return DiskSaveFileSystem::CreateFolder(folder);
    }
    Status DeleteFolder(const std::string& folder) override
    {
        if (Hit(Op::DeleteFolder, "rmdir", folder)) return Status::Fail(failMessage);
        return DiskSaveFileSystem::DeleteFolder(folder);
    }
    Status DeleteFile(const std::string& path) override
    {
        if (Hit(Op::DeleteFile, "rm", path)) return Status::Fail(failMessage);
        return DiskSaveFileSystem::DeleteFile(path);
    }
    Status Rename(const std::string& from, const std::string& to) override
    {
        // The journal shows both paths, but the fault is matched on the source alone. Otherwise a
        // piece of text found in the target would set it off too.
        if (Hit(Op::Rename, "rename", from + " -> " + to, from)) return Status::Fail(failMessage);
        return DiskSaveFileSystem::Rename(from, to);
    }
    ReadResult ReadFile(const std::string& path, std::size_t maxBytes) override
    {
        // A read reports through ReadResult rather than Status, so the injected message travels
        // inside the result.
        if (Hit(Op::Read, "read", path)) return ReadResult{false, {}, failMessage, {}};
        return DiskSaveFileSystem::ReadFile(path, maxBytes);
    }
    Status WriteFile(const std::string& path, std::string_view bytes) override
    {
        if (Hit(Op::Write, "write", path)) return Status::Fail(failMessage);
        return DiskSaveFileSystem::WriteFile(path, bytes);
    }

private:
    // Returns true when the current call must fail. The matched argument replaces the text for the
    // comparison when the journal line holds more than the path to test.
    bool Hit(Op op, const char* name, const std::string& text, const std::string& matched = {})
    {
        // Journaled before the fault is decided, so the failing call is in the journal as well.
        journal.push_back(std::string(name) + " " + text);
        if (op != failOp) return false;
        const std::string& subject = matched.empty() ? text : matched;
        if (subject.find(failPath) == std::string::npos) return false;
        // Counts matching calls and fails exactly one. With failAt 2 the first match passes (1),
        // the second fails (2) and the third passes again (3), which lets a retry or clean-up
        // succeed.
        return ++seen == failAt;
    }

    int seen = 0;
};

inline std::string ReadText(const fs::path& path)
{
    // Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty
    // text, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // Replaces any earlier content. The temporary stream is closed at the end of this statement,
    // so the bytes can be read back as soon as the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

// Every file under a folder with its bytes, to show that a folder was not touched.
inline std::string Snapshot(const fs::path& folder)
{
    std::ostringstream out;
    // A missing folder gives a text of its own, so it differs from an existing empty one, which
    // gives an empty text.
    if (!fs::exists(folder)) return "<none>";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) files.push_back(entry.path());
    // Directory iteration has no fixed order; without the sort two snapshots of the same folder
    // could differ.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Subfolders are listed by name too, so an added empty folder shows. Slot 0 holding
        // Meta.sav with the bytes "ab" gives the lines "0", "0/Meta.sav" and "ab".
        out << fs::relative(file, folder).string() << '\n';
        if (fs::is_regular_file(file)) out << ReadText(file) << '\n';
    }
    return out.str();
}

class SaveStoreTest : public ::testing::Test {
protected:
    using TYPE = Cindral::Saves::SaveState::Data::TYPE;
    using STATE = Cindral::Saves::SaveState::Data::STATE;
    using SaveManager = Cindral::Saves::SaveManager;
    using SaveState = Cindral::Saves::SaveState;
    using SaveResult = Cindral::Saves::SaveResult;

    SaveStoreTest()
    {
        Brasswick::Engine::Paths::SetDataDirOverride(folder.Path() / "data");
        // The function reads the member at each call, so a test moves time by assigning to now.
        Cindral::Saves::SaveClock::Set([this] { return now; });
        Brasswick::Engine::LocalizationManager::Reset();
        Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English");
        // The hook gets a plain pointer to a member, which the destructor must take back before
        // that member is gone.
        SaveFileSystem::Set(&files);

        mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
        room = content.Named<Cindral::Dungeon::Exploration::RoomData>("Morkhal_Fight_01");
        Register(mission);
        Register(room);
        // Runs after both assets are in the reference list.
        database.BuildDataBase();

        // The manager is static and may still hold states from an earlier test. It is emptied and
        // refreshed here, once the paths and the file system point at this test's folder.
        SaveManager::Unload();
        SaveManager::RefreshSaveStates();
    }
    ~SaveStoreTest() override
    {
        // A destructor body runs before the members are destroyed. The clock function holds this
        // and the file system hook points at files, so both must be cleared here.
        SaveManager::Unload();
        SaveFileSystem::Set(nullptr);
        Cindral::Saves::SaveClock::Set({});
        Brasswick::Engine::LocalizationManager::Reset();
        Brasswick::Engine::Paths::SetDataDirOverride({});
    }

    void Register(const std::shared_ptr<Brasswick::Engine::ContentAsset>& asset)
    {
        // A failed assertion leaves just this function, but gtest does not run the test body after
        // a fatal failure in the fixture's constructor.
        ASSERT_TRUE(asset) << "shipped content lacks an asset the save tests use";
        auto ref = std::make_shared<Cindral::Saves::SaveDataBaseObject::RefObject>();
        ref->guid = asset->guid.ToString();
        ref->type = std::string(asset->TypeName());
        ref->path = "definitions/" + asset->name;
        ref->refObj = asset;
        database.refObjects.push_back(ref);
    }

    fs::path Root() const { return folder.Path() / "data" / "Saves"; }
    fs::path Slot(const std::string& name) const { return Root() / name; }

    // A state with the hub record, a mission in progress and a battle in its room.
    std::shared_ptr<SaveState> FullState(int index)
    {
        // The state exists in memory alone until a test saves it.
        auto state = SaveState::Create(index, TYPE::NORMAL);
        state->dataStarhold->story->overallVexilCountdown = 37;
        state->dataDungeon = Cindral::Saves::SaveDataDungeon::GetDefault();
        // This mission and the room below are the very assets registered in the database by the
        // constructor.
        state->dataDungeon->state->mission = mission;
        state->dataBattle = Cindral::Saves::SaveDataBattle::GetDefault();
        state->dataBattle->state->battleData = std::make_shared<Cindral::Dungeon::Exploration::BattleData>();
        state->dataBattle->state->battleData->roomData = room;
        return state;
    }

    // Saves through the manager and expects success.
    void SaveOk(const std::shared_ptr<SaveState>& state, TYPE type, std::optional<int> overrideIndex = std::nullopt)
    {
        SaveResult result;
        SaveManager::Save(state, type, result, overrideIndex);
        // A failure returns from this helper, not from the test calling it; a caller that must
        // stop wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(result.Succeeded()) << result.error;
    }

    LogCapture log;
    // Declared before the members that work on it, so it is destroyed after them.
    TemporaryFolder folder;
    GameContent content;
    Cindral::Saves::SaveDataBaseObject database;
    FaultyFileSystem files;
    Brasswick::Engine::DateTime now{2026, 3, 14, 10, 0, 0};
    std::shared_ptr<Cindral::Hub::Mission> mission;
    std::shared_ptr<Cindral::Dungeon::Exploration::RoomData> room;
};

} // namespace SaveTests
