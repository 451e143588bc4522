/*
 * Turns one campaign into a slot folder and back. A slot holds an info file plus up to three
 * records, each a data file paired with a side file of asset references. Save writes everything
 * into a temporary folder, the info last because it carries the checksums, and Swap then exchanges
 * that folder for the slot by renaming. Load picks the files by the state stored in the info,
 * reads them into fresh records and takes them over after the checks pass. A damaged state has an
 * infoError, which makes Load refuse until LoadInfo or a non-report Save succeeds.
 */
#include "saves/SaveState.h"

#include "localization/I2LocalizationManager.h"
#include "hub/Mission.h"
#include "platform/core/FileSystem.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/Crc32Utils.h"
#include "saves/SaveClock.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataMissionChecks.h"
#include "saves/SaveDataReference.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveFileSystem.h"
#include "saves/SaveTypes.h"
#include "saves/SaveChecks.h"
#include "saves/SaveUtils.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/RoomData.h"

#include <span>

namespace Cindral::Saves {

using Brasswick::Engine::DateTime;
using Room = Dungeon::Exploration::Room;

namespace {

// A value read from a file can lie outside the enumeration. The check accepts the whole range from
// NORMAL to REPORT, so a new kind added after REPORT needs the bound moved.
bool ValidType(SaveState::Data::TYPE type)
{
    return type >= SaveState::Data::TYPE::NORMAL && type <= SaveState::Data::TYPE::REPORT;
}

bool ValidFormat(SaveState::Data::FORMAT format)
{
    return format == SaveState::Data::FORMAT::JSON;
}

bool ValidSector(Room::TILESET tileset)
{
    return Room::IsValid(tileset);
}

std::size_t MaxFileBytes()
{
    return SaveTypes::GetSerializer().Limits().maxInputBytes;
}

std::span<const std::byte> Bytes(const std::string& text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

// One data file of a save: serialized into the temporary folder with its side file of asset
// references, the two checksums stored in the info.
template <class R>
bool WriteDataFile(const std::shared_ptr<R>& record, const char* file, std::string& crc, std::string& crcRef,
                   SaveResult& result)
{
    // A missing record is normal, for instance no battle record outside a battle. It writes no
    // file, leaves the checksums as the caller cleared them and reports success with a note; later
    // successful steps do not overwrite that note, so Save can return it.
    if (!record) {
        std::string note = "There is no save data to save for ";
        note += file;
        result = SaveResult::Success(std::move(note));
        return true;
    }
    const auto& serializer = SaveTypes::GetSerializer();
    auto& files = SaveFileSystem::Get();
    std::shared_ptr<R> root = record;
    Brasswick::Engine::SerializedData serialized;
    if (auto outcome = serializer.Serialize(root, serialized); !outcome) {
        std::string text = "Fail to serialize data for ";
        text += file;
        text += ' ';
        text += outcome.error;
        result = SaveResult::Fail(std::move(text));
        return false;
    }
    const std::string temp = SaveState::GetTempPath();
    std::string refPath = temp + file;
    refPath += SaveState::FILE_SUFFIX_REF;
    if (files.Exists(refPath)) {
        if (auto deleted = files.DeleteFile(refPath); !deleted) {
            result = SaveResult::Fail("Fail to delete the reference save file " + deleted.error);
            return false;
        }
    }

    SaveDataReference references(std::move(serialized.references));
    Brasswick::Engine::SerializedData referenceData;
    std::string failure;
    if (auto outcome = serializer.Serialize(references, referenceData); !outcome) {
        failure = outcome.error;
    } else if (auto written = files.WriteFile(refPath, referenceData.json); !written) {
        failure = written.error;
    }
    if (!failure.empty()) {
        std::string text = "Fail to serialize the reference data ";
        text += refPath;
        text += " message:";
        text += failure;
        result = SaveResult::Fail(std::move(text));
        return false;
    }

    const std::string path = temp + file;
    if (auto written = files.WriteFile(path, serialized.json); !written) {
        std::string text = "Fail to serialize the save data ";
        text += path;
        text += " message:";
        text += written.error;
        result = SaveResult::Fail(std::move(text));
        return false;
    }
    // Computed from the texts in memory, the same ones passed to WriteFile. The checksums reach
    // the slot through the info file, which is why Save writes that one afterwards.
    crcRef = Crc32Utils::GetCrc32(Bytes(referenceData.json));
    crc = Crc32Utils::GetCrc32(Bytes(serialized.json));
    return true;
}

std::string DeserializeFailure(const char* file, const std::string& cause)
{
    std::string text = "Fail to deserialize the save data ";
    text += file;
    text += ' ';
    text += cause;
    return text;
}

std::string ReferenceFailure(const std::string& refFile, const std::string& cause)
{
    return "Fail to deserialize the reference data " + refFile + ": " + cause;
}

// The entries of a side file whose asset the game no longer has, by GUID and saved name: a
// record that fails on such a reference tells the player which content is gone.
std::string UnknownReferences(const SaveDataReference& references)
{
    std::string text;
    const auto& entries = references.RefObjects();
    // Entry i of the file and object i of the resolved list belong together; the double bound
    // covers lists of different length. An entry that resolved, or one without a GUID to name, is
    // skipped.
    for (std::size_t i = 0; i < entries.size() && i < references.engineObjects.size(); ++i) {
        if (references.engineObjects[i] || entries[i].guid.empty()) continue;
        text += text.empty() ? "" : ", ";
        text += entries[i].guid + " ('" + entries[i].name + "')";
    }
    // Empty when nothing is missing, so the caller can append the result as it is. Two missing
    // assets read as "; the save names content the game does not have: G1 ('A'), G2 ('B')".
    return text.empty() ? text : "; the save names content the game does not have: " + text;
}

// One data file of a slot read into a fresh record, then the record's after-load hook.
template <class R>
bool ReadDataFile(const std::string& folder, const char* file, std::shared_ptr<R>& field, SaveResult& result)
{
    // The order matters: the side file is read first because the data file's references are
    // resolved against its engineObjects. The field is assigned after both files have parsed, so
    // on failure it keeps what it had.
    auto& files = SaveFileSystem::Get();
    const auto& serializer = SaveTypes::GetSerializer();
    const std::string path = folder + file;
    if (!files.Exists(path)) {
        result = SaveResult::Fail("Save file doesn't exist " + path);
        return false;
    }
    // Every data file is written with its side file, even when it names no asset: one that is
    // gone or cut short is named as such, not taken for an empty list nor blamed on the data file.
    SaveDataReference references;
    const std::string refPath = path + SaveState::FILE_SUFFIX_REF;
    const std::string refFile = std::string(file) + SaveState::FILE_SUFFIX_REF;
    if (!files.Exists(refPath)) {
        result = SaveResult::Fail(ReferenceFailure(refFile, "the file is missing"));
        return false;
    }
    {
        auto read = files.ReadFile(refPath, MaxFileBytes());
        if (!read) {
            result = SaveResult::Fail(ReferenceFailure(refFile, read.error));
            return false;
        }
        if (auto outcome = serializer.Deserialize(read.text, {}, references); !outcome) {
            // The parser's words for a text that stops before its end (inside a string too).
            const bool cut = outcome.error.find("end of input") != std::string::npos ||
                             outcome.error.find("missing closing quote") != std::string::npos ||
                             outcome.error.find("incomplete document") != std::string::npos;
            result = SaveResult::Fail(
                ReferenceFailure(refFile, (cut ? "the file is cut short: " : "the file is damaged: ") + outcome.error));
            return false;
        }
    }
    auto read = files.ReadFile(path, MaxFileBytes());
    if (!read) {
        result = SaveResult::Fail(DeserializeFailure(file, read.error));
        return false;
    }
    std::shared_ptr<R> record;
    if (auto outcome = serializer.Deserialize(read.text, references.engineObjects, record); !outcome) {
        result = SaveResult::Fail(DeserializeFailure(file, outcome.error + UnknownReferences(references)));
        return false;
    }
    // A text can parse and still give a null pointer; DataLoaded below needs an object.
    if (!record) {
        result = SaveResult::Fail(DeserializeFailure(file, "the file holds no record"));
        return false;
    }
    field = std::move(record);
    // The hook runs as soon as its own record is read, before the slot's later files are read and
    // before the joint check in Load.
    field->DataLoaded();
    result = SaveResult::Success();
    return true;
}

// Removes the pair together, since ReadDataFile refuses a data file without its side file.
void DeleteDataFile(const std::string& folder, const char* file)
{
    auto& files = SaveFileSystem::Get();
    const std::string path = folder + file;
    const std::string refPath = path + SaveState::FILE_SUFFIX_REF;
    if (files.Exists(path)) files.DeleteFile(path);
    if (files.Exists(refPath)) files.DeleteFile(refPath);
}

std::string IndexText(int index)
{
    return std::to_string(index);
}

} // namespace

// One method serves reading and writing. The key texts are the file format, so renaming one would
// cut off saves written before. The type, format and sector are checked for valid values; state is
// not, and Load refuses a value outside the three it knows.
void SaveState::Data::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("index", index);
    SaveChecks::Enum(archive, "type", type, &ValidType);
    archive.Field("dateCreated", dateCreated);
    archive.Field("dateUpdated", dateUpdated);
    archive.Field("missionName", missionName);
    archive.Field("currentDeployment", currentDeployment);
    archive.Field("battleId", battleId);
    SaveChecks::Enum(archive, "format", format, &ValidFormat);
    archive.Field("state", state);
    SaveChecks::Enum(archive, "sector", sector, &ValidSector);
    archive.Field("saveStateName", saveStateName);
    archive.Field("ironman", ironman);
    archive.Field("crc32Meta", crc32Meta);
    archive.Field("crc32MetaRef", crc32MetaRef);
    archive.Field("crc32Dungeon", crc32Dungeon);
    archive.Field("crc32DungeonRef", crc32DungeonRef);
    archive.Field("crc32Battle", crc32Battle);
    archive.Field("crc32BattleRef", crc32BattleRef);
}

SaveState::SaveState() = default;
SaveState::~SaveState() = default;

SaveState::Data SaveState::GetDefaultData(int index, Data::TYPE type)
{
    Data info;
    info.index = index;
    info.type = type;
    info.dateCreated = SaveClock::Now();
    info.dateUpdated = info.dateCreated;
    return info;
}

std::shared_ptr<SaveState> SaveState::Create(int index, Data::TYPE type)
{
    auto state = std::make_shared<SaveState>();
    state->data = GetDefaultData(index, type);
    state->dataStarhold = SaveDataStarhold::GetDefault();
    return state;
}

// Stands in for a slot whose info cannot be read, so the slot stays listed and can still be
// deleted. The cause makes Load fail with that text. The minimum dates make an autosave of this
// kind the oldest, so it is the first to be reused and does not delay the next one.
std::shared_ptr<SaveState> SaveState::CreateDamaged(int index, std::string cause)
{
    Data::TYPE type = Data::TYPE::NORMAL;
    if (index == SaveUtils::SAVE_REPORT_INDEX) type = Data::TYPE::REPORT;
    if (SaveUtils::IsIndexAutosave(index)) type = Data::TYPE::AUTOSAVE;
    auto state = std::make_shared<SaveState>();
    state->data = GetDefaultData(index, type);
    state->data.dateCreated = DateTime::MinValue();
    state->data.dateUpdated = DateTime::MinValue();
    state->infoError = std::move(cause);
    return state;
}

std::string SaveState::GetPath() const
{
    return SaveUtils::GetProfilePath(data.index) + SaveUtils::DirectorySeparator;
}

std::string SaveState::GetTempPath()
{
    return SaveUtils::GetTempProfilePath() + SaveUtils::DirectorySeparator;
}

// Reads the info alone, which lets SaveManager list slots without loading campaigns. The text goes
// into a local Data first, so after a failure the state keeps its previous info. The error starts
// with INFO_ERROR, which SaveManager strips by length before it stores the cause.
void SaveState::LoadInfo(int index, SaveResult& result)
{
    auto read = SaveFileSystem::Get().ReadFile(SaveUtils::GetProfilePath(index) + SaveUtils::DirectorySeparator
                                                   + FILE_SAVE_STATE,
                                               MaxFileBytes());
    std::string cause;
    Data info;
    if (!read) {
        cause = read.error;
    } else if (auto outcome = SaveTypes::GetSerializer().Deserialize(read.text, {}, info); !outcome) {
        cause = std::string(FILE_SAVE_STATE) + ": " + outcome.error;
    }
    if (!cause.empty()) {
        result = SaveResult::Fail(std::string(INFO_ERROR) + cause);
        return;
    }
    // The folder decides which slot this is: a copied or edited info never points elsewhere.
    info.index = index;
    data = std::move(info);
    infoError.clear();
    result = SaveResult::Success();
}

void SaveState::Load(SaveResult& result)
{
    if (!infoError.empty()) {
        result = SaveResult::Fail(std::string(INFO_ERROR) + infoError);
        return;
    }
    // A battle takes place inside a mission, so it also needs the dungeon file: BATTLE reads three
    // records, DUNGEON two and STARHOLD one.
    const bool battle = data.state == Data::STATE::BATTLE;
    const bool mission = battle || data.state == Data::STATE::DUNGEON;
    if (!mission && data.state != Data::STATE::STARHOLD) {
        result = SaveResult::Fail("Save state incorect there is nothing to load " + IndexText(data.index));
        return;
    }
    // Every file is read into a fresh record and the records are checked together: the state
    // takes them only when all passed, so a bad file never leaves the state half replaced.
    const std::string folder = GetPath();
    std::shared_ptr<SaveDataStarhold> meta;
    std::shared_ptr<SaveDataDungeon> dungeon;
    std::shared_ptr<SaveDataBattle> fight;
    if (!ReadDataFile(folder, FILE_META, meta, result)) return;
    if (mission && !ReadDataFile(folder, FILE_DUNGEON, dungeon, result)) return;
    if (battle && !ReadDataFile(folder, FILE_BATTLE, fight, result)) return;
    if (mission) {
        // For a DUNGEON save, fight is null here. A failure carries the file it belongs to, so its
        // message takes the same form as a parse error.
        if (auto failure = SaveDataMissionChecks::Check(*dungeon, fight.get())) {
            result = SaveResult::Fail(DeserializeFailure(failure->file, failure->cause));
            return;
        }
    }
    dataStarhold = std::move(meta);
    if (mission) dataDungeon = std::move(dungeon);
    if (battle) dataBattle = std::move(fight);
    result = SaveResult::Success();
}

// Starts each save from an empty folder. Without this, a battle file left by a save that failed
// halfway would be swapped into a slot whose campaign has no battle.
bool SaveState::ResetTemporaryFolder(SaveResult& result)
{
    auto& files = SaveFileSystem::Get();
    const std::string temp = SaveUtils::GetTempProfilePath();
    if (files.Exists(temp)) {
        if (auto deleted = files.DeleteFolder(temp); !deleted) {
            result = SaveResult::Fail("Fail to delete temporary profile folder " + deleted.error);
            return false;
        }
    }
    if (auto created = files.CreateFolder(temp); !created) {
        result = SaveResult::Fail("Fail to create the temporary profile folder " + created.error);
        return false;
    }
    return true;
}

// Works on a copy of the info, so data keeps its old values when a step fails. An overrideIndex
// sends the save to another slot, and after success the state belongs to that slot: a state at 3
// saved as AUTOSAVE with -500 goes on as -500. A REPORT save is the exception and leaves data as
// it was.
void SaveState::Save(Data::TYPE type, SaveResult& result, std::optional<int> overrideIndex)
{
    result = SaveResult::Success();
    if (!ResetTemporaryFolder(result)) return;

    Data info = data;
    info.type = type;
    if (overrideIndex && *overrideIndex != info.index) info.index = *overrideIndex;
    info.currentDeployment = dataStarhold && dataStarhold->story
                                 ? static_cast<float>(dataStarhold->story->overallVexilCountdown)
                                 : 0.0f;
    // Cleared because a record that does not exist writes no checksum: a campaign that has left
    // its battle must not keep the old battle's values.
    info.crc32Meta.clear();
    info.crc32MetaRef.clear();
    info.crc32Dungeon.clear();
    info.crc32DungeonRef.clear();
    info.crc32Battle.clear();
    info.crc32BattleRef.clear();

    // The deepest record present decides the state: battle before dungeon before STARHOLD. Load
    // later uses this value to choose the files, so it must match what is written below.
    Data::STATE saved = Data::STATE::STARHOLD;
    if (dataBattle) {
        saved = Data::STATE::BATTLE;
    } else if (dataDungeon) {
        saved = Data::STATE::DUNGEON;
    }

    if (!WriteDataFile(dataStarhold, FILE_META, info.crc32Meta, info.crc32MetaRef, result)) return;
    if (!WriteDataFile(dataDungeon, FILE_DUNGEON, info.crc32Dungeon, info.crc32DungeonRef, result)) return;
    if (!WriteDataFile(dataBattle, FILE_BATTLE, info.crc32Battle, info.crc32BattleRef, result)) return;

    // Null outside a mission, or when the dungeon record has no state or no mission; the ship's
    // name is then used instead.
    const Hub::Mission* mission = saved != Data::STATE::STARHOLD && dataDungeon && dataDungeon->state
                                      ? dataDungeon->state->mission.get()
                                      : nullptr;
    if (mission) {
        info.missionName = Boot::I2LocalizationManager::TranslateAndFormat("Game/SaveStateInMission");
        info.missionName += ' ';
        info.missionName += Boot::I2LocalizationManager::TranslateAndFormat(mission->missionName);
    } else {
        info.missionName = Boot::I2LocalizationManager::TranslateAndFormat("HUB/ShipName");
    }
    if (dataStarhold) info.ironman = dataStarhold->Settings().IronmanMod();
    if (saved == Data::STATE::BATTLE && dataBattle->state && dataBattle->state->battleData
        && dataBattle->state->battleData->roomData) {
        const auto& room = *dataBattle->state->battleData->roomData;
        info.battleId = room.GetSceneName();
        info.sector = room.tileset;
    }
    info.state = saved;

    // The info goes in last. Its presence marks a folder as a complete slot for both the listing
    // and the recovery in SaveManager, so it must not exist before the data files do.
    if (!SaveInfo(info, result)) return;
    if (!Swap(info, result)) return;

    // A report save only copies the campaign out; the campaign stays in its own slot.
    if (type == Data::TYPE::REPORT) return;
    // Done after the swap, so the state takes the new index, type, checksums and date once the
    // slot is in place. A damaged state becomes loadable again here, as its slot has just been
    // rewritten.
    data = std::move(info);
    infoError.clear();
}

bool SaveState::SaveInfo(Data& info, SaveResult& result) const
{
    info.dateUpdated = SaveClock::Now();
    Brasswick::Engine::SerializedData serialized;
    std::string failure;
    if (auto outcome = SaveTypes::GetSerializer().Serialize(info, serialized); !outcome) {
        failure = outcome.error;
    } else if (auto written = SaveFileSystem::Get().WriteFile(GetTempPath() + FILE_SAVE_STATE, serialized.json);
               !written) {
        failure = written.error;
    }
    if (!failure.empty()) {
        result = SaveResult::Fail("Fail to serialize the save info data " + failure);
        return false;
    }
    return true;
}

// Exchanges folders by rename, so the old save is kept until the new one is in place. For index 3:
// an old "3tmp" is removed, "3" becomes "3tmp", the temporary folder becomes "3", the root is
// synced and "3tmp" is deleted. If the process stops between the two renames, "3tmp" is there
// without "3", which is the case RecoverInterruptedSwaps puts back.
bool SaveState::Swap(const Data& info, SaveResult& result) const
{
    auto& files = SaveFileSystem::Get();
    const std::string slot = SaveUtils::GetProfilePath(info.index);
    const std::string old = slot + "tmp";
    const std::string temp = SaveUtils::GetTempProfilePath();
    const auto fail = [&](const char* what, const std::string& error) {
        std::string text = what;
        text += IndexText(info.index);
        text += ' ';
        text += error;
        result = SaveResult::Fail(std::move(text));
        return false;
    };
    const auto removeOld = [&] {
        if (!files.Exists(old)) return true;
        auto deleted = files.DeleteFolder(old);
        return deleted ? true : fail("Fail to remove the index tmp profile folder ", deleted.error);
    };

    // Without the written folder the old slot would be moved away and then deleted, and the
    // save reported as done: fail before touching the slot.
    if (!files.Exists(temp)) return fail("Fail to rename temporary profile folder ", "the temporary folder is missing");
    // A folder left under the old name by an earlier swap would stand in the way of the rename
    // below.
    if (!removeOld()) return false;
    bool moved = false;
    if (files.Exists(slot)) {
        if (auto renamed = files.Rename(slot, old); !renamed) return fail("Fail to rename old profile folder ", renamed.error);
        moved = true;
    }
    if (auto renamed = files.Rename(temp, slot); !renamed) {
        // Put the previous contents back so the slot is still listed and loadable.
        if (moved) files.Rename(old, slot);
        return fail("Fail to rename temporary profile folder ", renamed.error);
    }
    // The renames last through a power cut only once the Saves folder is synced. Until then
    // the previous save stays beside the slot, for the recovery of an interrupted swap.
    if (auto synced = Brasswick::Engine::FileSystem::SyncFolder(SaveUtils::GetRootSavePath()); !synced) {
        return fail("Fail to sync the save folder after the swap of profile folder ", synced.error);
    }
    return removeOld();
}

// ALL removes the slot folder but leaves the records in memory. The other cases drop one record
// together with its two files. The stored state is not changed until the next Save, which derives
// it from the records that remain, so removing the battle gives DUNGEON if a dungeon is present.
void SaveState::Delete(SAVE_DATA which)
{
    const std::string folder = GetPath();
    switch (which) {
    case SAVE_DATA::ALL: {
        auto& files = SaveFileSystem::Get();
        const std::string slot = SaveUtils::GetProfilePath(data.index);
        if (files.Exists(slot)) files.DeleteFolder(slot);
        return;
    }
    case SAVE_DATA::STARHOLD:
        dataStarhold = nullptr;
        DeleteDataFile(folder, FILE_META);
        return;
    case SAVE_DATA::DUNGEON:
        dataDungeon = nullptr;
        DeleteDataFile(folder, FILE_DUNGEON);
        return;
    case SAVE_DATA::BATTLE:
        dataBattle = nullptr;
        DeleteDataFile(folder, FILE_BATTLE);
        return;
    }
}

// The number is the story's overallVexilCountdown as stored in the info, 0 if there was no story
// at that save, so it does not follow the running campaign.
std::string SaveState::GetLine3() const
{
    return Boot::I2LocalizationManager::TranslateAndFormat("HUB/AwakeningLevel", {data.currentDeployment});
}

// The ironman mark wins: a report of an ironman campaign shows that prefix and not "Report | ".
std::string SaveState::GetPrefix() const
{
    if (data.ironman) {
        return Boot::I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_SaveIronmanName") + " | ";
    }
    if (data.type == Data::TYPE::REPORT) return "Report | ";
    return {};
}

std::string SaveState::GetDisplayedName() const
{
    return data.saveStateName.empty() ? GetDefaultName() : data.saveStateName;
}

// Turns the index into a number counted from 1: autosave -500 gives -500 + 501 = 1, and manual
// slot 0 gives 1. The cast keeps the addition from overflowing int.
std::string SaveState::GetDefaultName() const
{
    if (data.type == Data::TYPE::AUTOSAVE) {
        std::string name = Boot::I2LocalizationManager::TranslateAndFormat("Game/SaveStateAutosave");
        name += ' ';
        name += std::to_string(static_cast<long long>(data.index) + 501);
        return name;
    }
    return Boot::I2LocalizationManager::TranslateAndFormat("Game/SaveStateDefaultName",
                                                     {static_cast<long long>(data.index) + 1});
}

// Builds a format item around the translated date pattern, so the language decides how the date
// looks. A translation of d/M/yyyy gives "{0:d/M/yyyy}".
std::string SaveState::GetName() const
{
    std::string pattern = "{0:";
    pattern += Boot::I2LocalizationManager::TranslateAndFormat("Game/SaveStateDateFormat");
    pattern += '}';
    std::string name = GetPrefix();
    name += Boot::I2LocalizationManager::Format(pattern, {data.dateUpdated});
    name += " | ";
    name += GetDisplayedName();
    return name;
}

// Uses a fixed date pattern instead of the translated one, and adds the mission name and the
// deployment line.
std::string SaveState::GetEditorName() const
{
    std::string name = GetPrefix();
    name += Boot::I2LocalizationManager::Format("{0:d-M-yyyy - HH:mm}", {data.dateUpdated});
    name += " | ";
    name += GetDisplayedName();
    name += " | ";
    name += data.missionName;
    name += " | ";
    name += GetLine3();
    return name;
}

std::string SaveState::ToString() const
{
    std::string text = "SaveState ";
    text += IndexText(data.index);
    text += ' ';
    text += GetName();
    return text;
}

} // namespace Cindral::Saves
