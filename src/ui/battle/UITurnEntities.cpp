/*
 * Lays the battle's turn list out over a fixed row of slots, as a forecast of who acts when.
 * Refresh places what is left of the current turn, then FillExtraTurn repeats the list for later
 * turns until the slots run out or nobody can act. Both passes take slots from GetNextUiTurnEntity
 * and share its cursor, the selected flag and the index, so the second continues where the first
 * stopped. Slots are looked up by path on each use and may be gone.
 */
#include "ui/battle/UITurnEntities.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnManager.h"
#include "ui/battle/UITurnEntityInfo.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

namespace {

// Delayed entries come after every entry that was not, the one delayed first leading.
constexpr int kDelayedKey = -500000;

} // namespace

void UITurnEntities::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    selectedTurnEntity = fields.GetString("selectedTurnEntity", selectedTurnEntity);
    // The list is replaced only when the field is present; otherwise the current paths stay.
    if (fields.Has("turnEntities")) turnEntities = fields.GetStringList("turnEntities");
}

void UITurnEntities::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    ChildPath::Check<UITurnEntityInfo>(fields, owner, "selectedTurnEntity", selectedTurnEntity, "UITurnEntityInfo");
    for (const std::string& path : turnEntities) {
        ChildPath::Check<UITurnEntityInfo>(fields, owner, "turnEntities", path, "UITurnEntityInfo");
    }
}

void UITurnEntities::Show()
{
    GetGameObject()->SetActive(true);
}

void UITurnEntities::Hide()
{
    GetGameObject()->SetActive(false);
    ResetTurnEntities();
}

void UITurnEntities::ResetTurnEntities()
{
    if (UITurnEntityInfo* first = GetFirstTurnEnity()) first->Clean();
    for (UITurnEntityInfo* slot : GetTurnEntities()) slot->Clean();
}

UITurnEntityInfo* UITurnEntities::GetFirstTurnEnity() const
{
    if (selectedTurnEntity.empty()) {
        if (!warnedFirst) {
            warnedFirst = true;
            Brasswick::Engine::Log::Warning("UITurnEntities \"" + GetGameObject()->Name() +
                                            "\": 'selectedTurnEntity' is not set; the bar has no first slot");
        }
        return nullptr;
    }
    return ChildPath::Find<UITurnEntityInfo>(*GetGameObject(), selectedTurnEntity);
}

std::vector<UITurnEntityInfo*> UITurnEntities::GetTurnEntities() const
{
    std::vector<UITurnEntityInfo*> found;
    for (const std::string& path : turnEntities) {
        if (UITurnEntityInfo* slot = ChildPath::Find<UITurnEntityInfo>(*GetGameObject(), path)) found.push_back(slot);
    }
    return found;
}

int UITurnEntities::GetUiTurnEntitiesCount() const
{
    // Counts configured paths plus the first slot, whether or not those objects still exist, so it
    // is an upper limit on what can be filled.
    return static_cast<int>(turnEntities.size()) + 1;
}

UITurnEntityInfo* UITurnEntities::GetNextUiTurnEntity(bool& selected, int& index) const
{
    if (!selected) {
        selected = true;
        // Without a first slot the further slots are handed out from the start.
        if (UITurnEntityInfo* first = GetFirstTurnEnity()) return first;
    }
    while (index < static_cast<int>(turnEntities.size())) {
        // The index moves on even when the slot is gone, so one missing object is skipped and the
        // loop still ends.
        const std::string& path = turnEntities[static_cast<std::size_t>(index++)];
        if (UITurnEntityInfo* slot = ChildPath::Find<UITurnEntityInfo>(*GetGameObject(), path)) return slot;
    }
    return nullptr;
}

void UITurnEntities::Refresh(const TurnEntities* list)
{
    if (!list || list->empty()) {
        ResetTurnEntities();
        return;
    }
    TurnEntities displayed;
    for (const auto& entry : *list) {
        // Filtered once here, so both passes can use the entries without a null check.
        if (entry && entry->DisplayInTimeline()) displayed.push_back(entry);
    }
    const Battle::TurnManager* manager = Battle::BattleManager::turnManager;
    const int turn = manager ? manager->GetTurnNumber() : 0;
    // Turn numbers 0 and 1 both give offset 0; from 2 on the offset is the turn number itself, so
    // turn 3 gives 3.
    const int firstOffset = turn < 2 ? 0 : turn;
    bool selected = false;
    int index = 0;
    int used = 0;

    // This turn: the entries still to act, delayed ones last.
    struct Keyed {
        int key;
        std::shared_ptr<Battle::ITurnEntity> entry;
    };
    std::vector<Keyed> firstPass;
    for (const auto& entry : displayed) {
        if (entry->IsExecuted()) continue;
        // Delay indices 0 and 1 give -500000 and -500001. The sort is descending, so index 0 comes
        // first, and both follow any entry whose initiative is above -500000.
        firstPass.push_back({entry->IsDelayed() ? kDelayedKey - entry->DelayIndex() : entry->GetInitiative(firstOffset), entry});
    }
    // Stable, so entries with equal keys keep the order of the battle's list instead of swapping
    // places between refreshes.
    std::stable_sort(firstPass.begin(), firstPass.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    for (const Keyed& keyed : firstPass) {
        if (!keyed.entry->CanExecute(firstOffset)) continue;
        UITurnEntityInfo* slot = GetNextUiTurnEntity(selected, index);
        // No slot left means the bar is full, so the later turns need no pass.
        if (!slot) return;
        slot->Refresh(keyed.entry, firstOffset);
        ++used;
    }
    int offset = firstOffset;
    FillExtraTurn(displayed, selected, index, used, offset);
}

// Example with four slots and entries A and B, A faster and already done this turn: Refresh places
// B, the first pass here A and B, the next one A. B then finds no slot and the method returns.
void UITurnEntities::FillExtraTurn(const TurnEntities& displayed, bool& selected, int& index, int& used, int& offset) const
{
    const int count = GetUiTurnEntitiesCount();
    // One copy is sorted again for each turn, not rebuilt, which is how the previous order settles
    // ties.
    TurnEntities sequence = displayed;
    ++offset;
    while (true) {
        // A copy of the offset for the comparator, fixed for the whole sort.
        const int at = offset;
        std::stable_sort(sequence.begin(), sequence.end(),
                         [at](const auto& a, const auto& b) { return a->GetInitiative(at) > b->GetInitiative(at); });
        int filled = 0;
        for (const auto& entry : sequence) {
            if (!entry->CanExecute(offset)) continue;
            UITurnEntityInfo* slot = GetNextUiTurnEntity(selected, index);
            if (!slot) return;
            slot->Refresh(entry, offset);
            ++used;
            ++filled;
        }
        // Ends without another sort when a pass fills the last slot exactly. If a slot is missing
        // this count is not reached, and the null slot above ends the loop instead.
        if (used >= count) return;
        if (filled == 0) {
            // Nothing can act any more: the following turns would fill nothing either.
            while (UITurnEntityInfo* slot = GetNextUiTurnEntity(selected, index)) slot->Clean();
            return;
        }
        ++offset;
    }
}

} // namespace Cindral::Dungeon::UI
