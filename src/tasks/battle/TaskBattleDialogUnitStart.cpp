/*
 * Plays the start-of-battle introductions for the enemies that are active and alive. Execute walks
 * those units, finds each one's entry by entity type in a constant table and runs the matching
 * popup to its end before going on to the next unit. The popups share one hasDialog flag, which
 * decides after the loop whether the camera returns.
 */
#include "tasks/battle/TaskBattleDialogUnitStart.h"

#include "entities/EntityDataBase.h"
#include "entities/IEntity.h"
#include "entities/INodeControllable.h"
#include "entities/NodePlayer.h"
#include "entities/StoryLibrary.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "tasks/battle/TaskBattleDialogPopup.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using TYPE = Entities::EntityDataBase::TYPE;
using Library = Entities::StoryLibrary;
using Saved = Saves::SaveDataStarholdBattle;

struct Introduction {
    TYPE type;
    TaskBattleDialogPopup::Dialog dialog;
    TaskBattleDialogPopup::SavedState state;
    const char* name;
};

// One field name serves three uses: the library's dialog, the saved state and the text for the
// warning. Both classes therefore need a member of exactly that name.
#define CINDRAL_INTRODUCTION(kind, field) Introduction{TYPE::kind, &Library::field, &Saved::field, #field}

// The kinds introduced at a battle's start; the turret and the named lords have none.
constexpr Introduction kIntroductions[] = {
    CINDRAL_INTRODUCTION(VEXIL_SPINDREL_CRAWLITH, dialogSpindrelCrawlithStart),
    CINDRAL_INTRODUCTION(VEXIL_RAGGANT, dialogVexilRaggantStart),
    CINDRAL_INTRODUCTION(VEXIL_DEATHLESS_NERROW, dialogDeathlessNerrowStart),
    CINDRAL_INTRODUCTION(VEXIL_DEATHLESS_ZORRIK, dialogDeathlessZorrikStart),
    CINDRAL_INTRODUCTION(VEXIL_LORD, dialogVexilLordStart),
    CINDRAL_INTRODUCTION(VEXIL_SENTINEL_THALVERN, dialogVexilSentinelThalvernStart),
    CINDRAL_INTRODUCTION(VEXIL_SENTINEL_PC, dialogVexilSentinelPcStart),
    CINDRAL_INTRODUCTION(VEXIL_MITE, dialogSpindrelMiteStart),
    CINDRAL_INTRODUCTION(VEXIL_WARRIOR, dialogVexilWarriorStart),
    CINDRAL_INTRODUCTION(VEXIL_SEPULCHAN_SPEAR, dialogVexilSepulchanMordglaiveStart),
    CINDRAL_INTRODUCTION(VEXIL_SEPULCHAN_SHIELD, dialogVexilSepulchanShieldStart),
    CINDRAL_INTRODUCTION(VEXIL_SORVETH, dialogVexilSorvethStart),
    CINDRAL_INTRODUCTION(VEXIL_SPINDREL_SCYTHID, dialogSpindrelScythidStart),
    CINDRAL_INTRODUCTION(VEXIL_UMBRATH, dialogVexilUmbrathStart),
    CINDRAL_INTRODUCTION(VEXIL_HELMRIK, dialogVexilHelmrikStart),
    CINDRAL_INTRODUCTION(VEXIL_RAVAGER, dialogVexilRavagerStart),
    CINDRAL_INTRODUCTION(VEXIL_SPINDREL_REVENANT, dialogSpindrelRevenantStart),
    CINDRAL_INTRODUCTION(VEXIL_RAVAGER_HEAVY, dialogVexilHeavyRavagerStart),
};

#undef CINDRAL_INTRODUCTION

// Returns the first entry of that type, so a second row for the same type would be ignored. Null
// means the kind has no introduction and the caller skips the unit.
const Introduction* Find(TYPE type)
{
    for (const Introduction& entry : kIntroductions) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

} // namespace

Brasswick::Engine::Routine TaskBattleDialogUnitStart::Execute()
{
    hasDialog = false;
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const auto player = side ? side->GetPlayer() : nullptr;
    if (!player) co_return;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(player)) {
        const Entities::IEntity* entity = unit ? unit->GetEntity() : nullptr;
        const Introduction* introduction = entity ? Find(entity->GetEntityType()) : nullptr;
        if (!introduction) continue;
        // Created inside the loop so that it sees what earlier popups saved. With two
        // VEXIL_RAGGANT units, the first popup ends their shared state; the second then shows
        // nothing, and hasDialog stays true.
        std::shared_ptr<Blackbox::Tasks::ITask> popup =
            TaskBattleDialogPopup::FromStory(unit, introduction->dialog, introduction->state, introduction->name, hasDialog);
        if (popup) co_yield Task::Execute(std::move(popup));
    }
    // Called once after the loop, so the camera does not swing back between two introductions.
    TaskBattleDialogPopup::CameraReturn(*this, hasDialog);
}

} // namespace Cindral::Dungeon::Battle::Tasks
