#pragma once

#include "platform/util/DateTime.h"
#include "saves/SaveResult.h"
#include "tasks/exploration/Room.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Saves {

class SaveDataBattle;
class SaveDataDungeon;
class SaveDataStarhold;

// One save slot: its info record and its three data records. The slot folder holds the info as
// "SaveState.sav" and each record present as its own file with a side file of asset references.
// A save is written into "Temp" and then swapped with the slot folder.
class SaveState {
public:
    class Data {
    public:
        enum class TYPE : std::int32_t { NORMAL = 0, AUTOSAVE = 1, REPORT = 2 };
        enum class STATE : std::int32_t { STARHOLD = 0, DUNGEON = 1, BATTLE = 2 };
        // The serializer's data format; only its JSON form is written and read.
        enum class FORMAT : std::int32_t { JSON = 1 };

        std::int32_t index = 0;
        TYPE type = TYPE::NORMAL;
        Brasswick::Engine::DateTime dateCreated;
        Brasswick::Engine::DateTime dateUpdated;
        std::string missionName;
        float currentDeployment = 0.0f;
        std::string battleId;
        FORMAT format = FORMAT::JSON;
        STATE state = STATE::STARHOLD;
        Dungeon::Exploration::Room::TILESET sector = Dungeon::Exploration::Room::TILESET::TEST;
        std::string saveStateName;
        bool ironman = false;
        std::string crc32Meta;
        std::string crc32MetaRef;
        std::string crc32Dungeon;
        std::string crc32DungeonRef;
        std::string crc32Battle;
        std::string crc32BattleRef;

        // Fails reading an unknown type, format or sector. The state is checked by Load.
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    enum class SAVE_DATA : std::int32_t { ALL = 0, STARHOLD = 1, DUNGEON = 2, BATTLE = 3 };

    static constexpr const char* FILE_SAVE_STATE = "SaveState.sav";
    static constexpr const char* FILE_META = "Meta.sav";
    static constexpr const char* FILE_DUNGEON = "Dungeon.sav";
    static constexpr const char* FILE_BATTLE = "Battle.sav";
    static constexpr const char* FILE_SUFFIX_REF = ".ref";
    static constexpr std::string_view INFO_ERROR = "Error when loading the save info ";

    SaveState();
    ~SaveState();

    Data data;
    std::shared_ptr<SaveDataStarhold> dataStarhold;
    std::shared_ptr<SaveDataDungeon> dataDungeon;
    std::shared_ptr<SaveDataBattle> dataBattle;

    // The default info for that index and type, dated now.
    static Data GetDefaultData(int index, Data::TYPE type);
    // A new campaign's state: default info, default hub record, no mission or battle record.
    static std::shared_ptr<SaveState> Create(int index, Data::TYPE type);
    // A slot whose info file cannot be read: listed under its folder's index with the type that
    // index implies and the smallest date, keeping the cause of the read error. Loading it fails.
    static std::shared_ptr<SaveState> CreateDamaged(int index, std::string cause);

    // Reads the slot's info; the info's index is then the slot's, whatever the file says. On a
    // failure the info is unchanged.
    void LoadInfo(int index, SaveResult& result);
    // Reads the records the info's state needs, each into a fresh record, and checks them
    // together. The state takes them only when all passed: on a failure its records are as
    // they were.
    void Load(SaveResult& result);
    // Writes the slot. On success the written info becomes this state's (not for a report save,
    // which leaves the campaign in its own slot).
    void Save(Data::TYPE type, SaveResult& result, std::optional<int> overrideIndex = std::nullopt);
    void Delete(SAVE_DATA which);
    void Unload() {}

    bool IsState(Data::STATE state) const { return data.state == state; }
    // Checksums are written, never verified.
    bool CheckCrc32() const { return false; }
    // The read error of a damaged slot, empty otherwise.
    const std::string& InfoError() const { return infoError; }

    // The slot folder with a trailing separator.
    std::string GetPath() const;
    static std::string GetTempPath();
    static bool ResetTemporaryFolder(SaveResult& result);

    std::string GetLine1() const { return GetName(); }
    std::string GetLine2() const { return data.missionName; }
    std::string GetLine3() const;
    std::string GetName() const;
    std::string GetDefaultName() const;
    std::string GetEditorName() const;
    std::string ToString() const;

private:
    bool SaveInfo(Data& info, SaveResult& result) const;
    bool Swap(const Data& info, SaveResult& result) const;
    std::string GetPrefix() const;
    std::string GetDisplayedName() const;

    std::string infoError;
};

} // namespace Cindral::Saves
