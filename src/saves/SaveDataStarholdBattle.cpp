/*
 * Keeps which battle rooms were fought with which templates, and whether each battle dialogue has
 * ended. DialogStates gathers the addresses of the dialogue fields, and SetDefaultValues,
 * DataLoaded and DisableDialog loop over it to create or change them all. Serialize instead names
 * each field itself, so the two lists must be kept in step. After a read, DataLoaded has to run
 * before the dialogue states are used, since it fills those still null.
 */
#include "saves/SaveDataStarholdBattle.h"

#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/RoomData.h"

#include <algorithm>
#include <string>

namespace Cindral::Saves {

using Dungeon::Exploration::RoomData;
using Dungeon::Exploration::RoomTemplateData;

void SaveDataStarholdBattle::BattleDialogState::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isEnded", isEnded);
}

SaveDataStarholdBattle::SaveDataStarholdBattle() = default;
SaveDataStarholdBattle::~SaveDataStarholdBattle() = default;

std::shared_ptr<SaveDataStarholdBattle> SaveDataStarholdBattle::GetDefault()
{
    return MakeDefault<SaveDataStarholdBattle>();
}

// Returns pointers to the members themselves, so callers can replace a null state in place; they
// are valid only as long as this record. A dialogue field left out here gets no default and is not
// ended by DisableDialog, and one left out of Serialize is not saved.
std::vector<SaveDataStarholdBattle::State*> SaveDataStarholdBattle::DialogStates()
{
    return {&dialogSpindrelScythidStart,
            &dialogSpindrelMiteStart,
            &dialogSpindrelCrawlithStart,
            &dialogSpindrelCrawlithSpawn,
            &dialogSpindrelRevenantStart,
            &dialogSpindrelRevenantInvisible,
            &dialogVexilUmbrathStart,
            &dialogVexilSorvethStart,
            &dialogVexilRavagerStart,
            &dialogVexilRaggantStart,
            &dialogVexilHeavyRavagerStart,
            &dialogDeathlessNerrowStart,
            &dialogDeathlessZorrikStart,
            &dialogVexilLordStart,
            &dialogVexilSepulchanShieldStart,
            &dialogVexilSepulchanShieldCounterAttack,
            &dialogVexilSepulchanMordglaiveStart,
            &dialogVexilSentinelPcStart,
            &dialogVexilSentinelThalvernStart,
            &dialogVexilHelmrikStart,
            &dialogVexilWarriorStart};
}

// Keeps one entry per room and each template once within it: adding room A with template 1, again
// with 1, then with 2 leaves a single entry for A holding 1 and 2. Rooms are matched by object,
// not by name or content.
void SaveDataStarholdBattle::AddBattle(const std::shared_ptr<RoomData>& room, TEMPLATE roomTemplate)
{
    auto entry = std::find_if(battlesDone.begin(), battlesDone.end(), [&](const RoomTemplates& e) { return e.first == room; });
    if (entry == battlesDone.end()) {
        battlesDone.emplace_back(room, std::vector<TEMPLATE>{});
        // The search ended on the end position, so entry must be pointed at the new element before
        // its templates are used.
        entry = std::prev(battlesDone.end());
    }
    auto& templates = entry->second;
    if (std::find(templates.begin(), templates.end(), roomTemplate) == templates.end()) templates.push_back(roomTemplate);
}

// Says yes to any room and template, fought before or not; battlesDone is not consulted.
bool SaveDataStarholdBattle::CanHaveBattle(const std::shared_ptr<RoomData>& /*room*/, TEMPLATE /*roomTemplate*/) const
{
    return true;
}

void SaveDataStarholdBattle::DisableDialog()
{
    for (State* state : DialogStates()) {
        // A missing state is created first, so this also works on a record that has neither
        // defaults nor loaded data. DataLoaded fills only null states, so it does not undo the
        // change, whereas SetDefaultValues does.
        if (!*state) *state = std::make_shared<BattleDialogState>(false);
        (*state)->isEnded = true;
    }
}

void SaveDataStarholdBattle::SetDefaultValues()
{
    battlesDone.clear();
    // Puts a new object in each field rather than clearing the flag, so anyone still holding an
    // old state does not see it change.
    for (State* state : DialogStates()) *state = std::make_shared<BattleDialogState>(false);
}

void SaveDataStarholdBattle::DataLoaded()
{
    for (State* state : DialogStates()) {
        // States read from the file keep their value; only a dialogue the file did not supply
        // starts afresh.
        if (!*state) *state = std::make_shared<BattleDialogState>(false);
    }
}

void SaveDataStarholdBattle::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("battlesDone", battlesDone);
    if (archive.IsReading()) {
        for (const RoomTemplates& entry : battlesDone) {
            for (TEMPLATE value : entry.second) {
                // Runs before entries without a room are removed, so an unknown template value is
                // reported even when its room is gone.
                if (!RoomTemplateData::IsValid(value)) archive.Fail("unknown value of battlesDone");
            }
        }
        const auto before = battlesDone.size();
        // An entry whose room is null can no longer be matched to a battle, so it is removed and
        // the rest of the list is kept. The sizes before and after decide on a single warning,
        // however many entries went.
        std::erase_if(battlesDone, [](const RoomTemplates& entry) { return entry.first == nullptr; });
        if (battlesDone.size() != before) {
            Brasswick::Engine::Log::Warning("battlesDone: a battle room that no longer exists is dropped");
        }
    }
    // The text names are what the save stores, so renaming one would cut older saves off from that
    // dialogue's state.
    archive.Field("dialogSpindrelScythidStart", dialogSpindrelScythidStart);
    archive.Field("dialogSpindrelMiteStart", dialogSpindrelMiteStart);
    archive.Field("dialogSpindrelCrawlithStart", dialogSpindrelCrawlithStart);
    archive.Field("dialogSpindrelCrawlithSpawn", dialogSpindrelCrawlithSpawn);
    archive.Field("dialogSpindrelRevenantStart", dialogSpindrelRevenantStart);
    archive.Field("dialogSpindrelRevenantInvisible", dialogSpindrelRevenantInvisible);
    archive.Field("dialogVexilUmbrathStart", dialogVexilUmbrathStart);
    archive.Field("dialogVexilSorvethStart", dialogVexilSorvethStart);
    archive.Field("dialogVexilRavagerStart", dialogVexilRavagerStart);
    archive.Field("dialogVexilRaggantStart", dialogVexilRaggantStart);
    archive.Field("dialogVexilHeavyRavagerStart", dialogVexilHeavyRavagerStart);
    archive.Field("dialogDeathlessNerrowStart", dialogDeathlessNerrowStart);
    archive.Field("dialogDeathlessZorrikStart", dialogDeathlessZorrikStart);
    archive.Field("dialogVexilLordStart", dialogVexilLordStart);
    archive.Field("dialogVexilSepulchanShieldStart", dialogVexilSepulchanShieldStart);
    archive.Field("dialogVexilSepulchanShieldCounterAttack", dialogVexilSepulchanShieldCounterAttack);
    archive.Field("dialogVexilSepulchanMordglaiveStart", dialogVexilSepulchanMordglaiveStart);
    archive.Field("dialogVexilSentinelPcStart", dialogVexilSentinelPcStart);
    archive.Field("dialogVexilSentinelThalvernStart", dialogVexilSentinelThalvernStart);
    archive.Field("dialogVexilHelmrikStart", dialogVexilHelmrikStart);
    archive.Field("dialogVexilWarriorStart", dialogVexilWarriorStart);
}

} // namespace Cindral::Saves
