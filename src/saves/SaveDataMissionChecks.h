#pragma once

#include <optional>
#include <string>

namespace Cindral::Saves {

class SaveDataBattle;
class SaveDataDungeon;

// What a mission and a battle record must hold together before the game may use them: the
// checks that need more than one field. Run after both files are read, before either replaces
// the records of a save state, on records as a read leaves them (sub-records, list elements and
// the mission there). Each failure names the field path and the value, as a read's would.
class SaveDataMissionChecks {
public:
    struct Failure {
        const char* file;  // the save file whose record failed
        std::string cause;
    };

    // The first failure, or none. The battle record is null for a mission saved in exploration.
    static std::optional<Failure> Check(const SaveDataDungeon& dungeon, const SaveDataBattle* battle);

    // Rooms at distinct places; roads and the player's side in saved rooms; squad GUIDs.
    static std::optional<std::string> CheckDungeon(const SaveDataDungeon& dungeon);
    // The battle and its template; the current turn entry one of the entries; delay ranks;
    // GUIDs and entities of the battle's objects.
    static std::optional<std::string> CheckBattle(const SaveDataBattle& battle);
};

} // namespace Cindral::Saves
