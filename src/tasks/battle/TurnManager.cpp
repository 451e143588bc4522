/*
 * Keeps the list of battle turns and picks the entry that plays next. SetupTurnEntities fills and
 * sorts the list, or Load re-binds one that a restore has set; the add and remove calls then edit
 * it in place without sorting it again. GetNextTurnEntity scans the list afresh on each call and
 * changes nothing, so the current entry has to be set separately. Entries are matched by pointer,
 * so the three fixed members must be the same objects as the ones in the list.
 */
#include "tasks/battle/TurnManager.h"

#include "entities/INodeControllable.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace Cindral::Dungeon::Battle {

// The fixed entries exist from the start but are not listed yet: turnEntities stays empty until it
// is set up or set from outside.
TurnManager::TurnManager()
    : vexilActivity(std::make_shared<TurnEntityVexilActivity>()),
      reinforcement(std::make_shared<TurnEntityReinforcement>()),
      endTurn(std::make_shared<TurnEntityEndTurn>())
{
}

TurnManager::~TurnManager()
{
    // Withdraws the pointer only while it still names this manager, so one that has registered
    // since stays published. After OnDestroy has done the same, this changes nothing.
    if (BattleManager::turnManager == this) BattleManager::turnManager = nullptr;
}

void TurnManager::Awake()
{
    BattleManager::turnManager = this;
}

void TurnManager::OnDestroy()
{
    if (BattleManager::turnManager == this) BattleManager::turnManager = nullptr;
}

namespace {

// The execution number used for sorting and insertion; GetNextTurnEntity passes the entry's own
// count instead, so its order can differ from the list's.
constexpr int kPlainInitiative = INT_MAX;
// Below every entry that is not delayed but above the end of the full turn's initiative.
constexpr std::int64_t kDelayedKey = -500000;
constexpr const char* kNoEntry = "No turn entity available!!!";

} // namespace

void TurnManager::Load()
{
    TurnEntities kept;
    kept.reserve(turnEntities.size());
    for (const auto& entry : turnEntities) {
        if (!entry) continue;
        // Must come before the check below, which drops a unit entry that has no unit once it has
        // re-bound itself.
        entry->Load();
        if (auto unitEntry = std::dynamic_pointer_cast<TurnEntityControllable>(entry); unitEntry && !unitEntry->NodeControllable()) {
            Brasswick::Engine::Log::Warning("Turn order: the entry of unit " + unitEntry->nodeControllableGuid +
                                            " is dropped, no such unit in the battle");
            if (currentTurnEntity == entry) currentTurnEntity = nullptr;
            continue;
        }
        kept.push_back(entry);
        // The members have to point at the listed objects, since the add methods look for
        // reinforcement and endTurn by pointer when their anchor is not found.
        if (auto found = std::dynamic_pointer_cast<TurnEntityVexilActivity>(entry)) vexilActivity = found;
        if (auto found = std::dynamic_pointer_cast<TurnEntityReinforcement>(entry)) reinforcement = found;
        if (auto found = std::dynamic_pointer_cast<TurnEntityEndTurn>(entry)) endTurn = found;
    }
    turnEntities = std::move(kept);
}

TurnManager::TimelineBuffPlace TurnManager::GetTimelineBuffPlace(std::shared_ptr<ITurnEntity> anchor) const
{
    TimelineBuffPlace place;
    if (!anchor) return place;
    place.initiative = anchor->GetInitiative(INT_MAX);
    place.anchor = std::move(anchor);
    // The initiative was read before the move above. A delayed anchor gives way to the end of
    // turn: if that has initiative -1000000, the place gets -999999, just ahead of it.
    if (place.anchor->IsDelayed()) {
        place.anchor = endTurn;
        if (endTurn) place.initiative = endTurn->GetInitiative(INT_MAX) + 1;
    }
    return place;
}

std::shared_ptr<ITurnEntity> TurnManager::GetNextTurnEntity() const
{
    std::shared_ptr<ITurnEntity> best;
    std::int64_t bestKey = 0;
    for (std::size_t index = 0; index < turnEntities.size(); ++index) {
        const auto& entry = turnEntities[index];
        if (!entry || entry->IsExecuted()) continue;
        // Counted wide: the end of the full turn's initiative less a long list's index is below
        // the 32-bit range.
        const std::int64_t key = entry->IsDelayed()
                                     ? kDelayedKey - entry->DelayIndex()
                                     : std::int64_t{entry->GetInitiative(entry->GetNbExecution())} - static_cast<std::int64_t>(index);
        // The test on best lets a first negative key win, as a delayed entry's is. Initiative 40
        // at index 3 gives 37 and beats 40 at index 5, which gives 35; on equal keys the strict
        // comparison keeps the earlier entry.
        if (!best || key > bestKey) {
            best = entry;
            bestKey = key;
        }
    }
    if (best) return best;
    Brasswick::Engine::Log::Error(kNoEntry);
    return turnEntities.empty() ? nullptr : turnEntities.front();
}

std::shared_ptr<ITurnEntity> TurnManager::GetBeforeTurnEntityIfInsert(const ITurnEntity& entry) const
{
    const int wanted = entry.GetInitiative(kPlainInitiative);
    std::shared_ptr<ITurnEntity> last;
    for (const auto& visited : turnEntities) {
        // Relies on the list being sorted from high to low: the scan ends at the first lower or
        // null entry. With 90, 70, 50 and 70 wanted, it gives the entry with 70.
        if (!visited || visited->GetInitiative(kPlainInitiative) < wanted) break;
        last = visited;
    }
    if (last) return last;
    Brasswick::Engine::Log::Error(kNoEntry);
    return turnEntities.empty() ? nullptr : turnEntities.front();
}

std::shared_ptr<ITurnEntity> TurnManager::GetAfterTurnEntityIfInsert(const ITurnEntity& entry) const
{
    const int wanted = entry.GetInitiative(kPlainInitiative);
    for (auto at = turnEntities.rbegin(); at != turnEntities.rend(); ++at) {
        if (*at && (*at)->GetInitiative(kPlainInitiative) < wanted) return *at;
    }
    Brasswick::Engine::Log::Error(kNoEntry);
    return turnEntities.empty() ? nullptr : turnEntities.front();
}

void TurnManager::SetupTurnEntities(const std::vector<Entities::INodeControllable*>& nodeControllables)
{
    turnEntities.clear();
    turnEntities.push_back(vexilActivity);
    turnEntities.push_back(reinforcement);
    turnEntities.push_back(endTurn);
    for (Entities::INodeControllable* unit : nodeControllables) {
        if (!unit) continue;
        for (auto& entry : unit->GetTurnEntityControllables()) turnEntities.push_back(entry);
    }
    // The sort must be stable: the fixed entries were pushed first, so they stay ahead of unit
    // entries of equal initiative. Null entries rank as INT_MIN and sink to the end.
    std::stable_sort(turnEntities.begin(), turnEntities.end(), [](const auto& left, const auto& right) {
        const int a = left ? left->GetInitiative(kPlainInitiative) : INT_MIN;
        const int b = right ? right->GetInitiative(kPlainInitiative) : INT_MIN;
        return a > b;
    });
}

std::vector<std::shared_ptr<TurnEntityControllable>> TurnManager::GetTurnEntities(const Entities::INodeControllable* unit) const
{
    std::vector<std::shared_ptr<TurnEntityControllable>> own;
    if (!unit) return own;
    for (const auto& entry : turnEntities) {
        auto controllable = std::dynamic_pointer_cast<TurnEntityControllable>(entry);
        if (controllable && controllable->NodeControllable() == unit) own.push_back(std::move(controllable));
    }
    return own;
}

void TurnManager::AddTurnEntityAfter(std::shared_ptr<ITurnEntity> entry, const std::shared_ptr<ITurnEntity>& after)
{
    auto at = std::find(turnEntities.begin(), turnEntities.end(), after);
    // A null anchor goes to the fallback even if the search matched a null slot.
    if (!after || at == turnEntities.end()) {
        at = std::find(turnEntities.begin(), turnEntities.end(), reinforcement);
    }
    // The end iterator must not be advanced, hence the test. The place alone does not decide the
    // turn: GetNextTurnEntity still weighs initiative, less the index.
    turnEntities.insert(at == turnEntities.end() ? at : at + 1, std::move(entry));
}

void TurnManager::AddTurnEntityBefore(std::shared_ptr<ITurnEntity> entry, const std::shared_ptr<ITurnEntity>& before)
{
    auto at = std::find(turnEntities.begin(), turnEntities.end(), before);
    if (!before || at == turnEntities.end()) {
        at = std::find(turnEntities.begin(), turnEntities.end(), endTurn);
    }
    turnEntities.insert(at, std::move(entry));
}

void TurnManager::RemoveTurnEntity(const std::shared_ptr<ITurnEntity>& entry)
{
    const auto at = std::find(turnEntities.begin(), turnEntities.end(), entry);
    // The current entry is left as it is, even when it is the one removed.
    if (at != turnEntities.end()) turnEntities.erase(at);
}

void TurnManager::Clean()
{
    nbTurn = 0;
    turnEntities.clear();
    currentTurnEntity = nullptr;
    // New objects replace the old fixed entries, so a pointer kept from before no longer matches
    // anything in the next list.
    vexilActivity = std::make_shared<TurnEntityVexilActivity>();
    reinforcement = std::make_shared<TurnEntityReinforcement>();
    endTurn = std::make_shared<TurnEntityEndTurn>();
    needAutosave = false;
}

} // namespace Cindral::Dungeon::Battle
