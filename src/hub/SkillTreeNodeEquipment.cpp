/*
 * Turns a node's points into the blueprints of one armour slot. SelectSlot records the slot and
 * spends the first point, and AddPoint then moves along that slot's list. The queries work from
 * the saved record and the branch's shared map at each call, with ChosenList joining the two, so
 * no result is cached here.
 */
#include "hub/SkillTreeNodeEquipment.h"

#include "hub/Blueprint.h"
#include "hub/SkillTreeNodeData.h"

#include <algorithm>

namespace Cindral::Hub {

SkillTreeNodeEquipment::SkillTreeNodeEquipment() = default;
SkillTreeNodeEquipment::~SkillTreeNodeEquipment() = default;

bool SkillTreeNodeEquipment::SelectSlot(SLOT slot)
{
    if (!data) return false;
    // The slot goes in before the point is spent, because spending raises OnValueChanged and its
    // handler must already find the new slot.
    data->chosenSlot = slot;
    AddPointSpent();
    return true;
}

bool SkillTreeNodeEquipment::AddPoint()
{
    const std::vector<std::shared_ptr<Blueprint>>* list = ChosenList();
    const int points = GetSpentPoint();
    // With three blueprints, 1 or 2 points allow another and 3 do not. At 0 points it refuses,
    // since the first point belongs to SelectSlot.
    if (points < 1 || !list || points >= static_cast<int>(list->size())) return false;
    AddPointSpent();
    return true;
}

SLOT SkillTreeNodeEquipment::GetChosenSlot() const
{
    return data ? data->chosenSlot : SLOT::NONE;
}

std::vector<SLOT> SkillTreeNodeEquipment::GetAvailableSlots() const
{
    std::vector<SLOT> slots;
    if (!equipments) return slots;
    for (const auto& [slot, list] : *equipments) {
        if (std::find(usedSlots.begin(), usedSlots.end(), slot) == usedSlots.end()) slots.push_back(slot);
    }
    return slots;
}

std::shared_ptr<Blueprint> SkillTreeNodeEquipment::GetCurrentEquipment() const
{
    const std::vector<std::shared_ptr<Blueprint>>* list = ChosenList();
    if (!list || list->empty()) return nullptr;
    // Points count from one and the list from zero: 2 points show index 1.
    const auto index = static_cast<std::size_t>(std::max(0, GetSpentPoint() - 1));
    return index < list->size() ? (*list)[index] : list->front();
}

bool SkillTreeNodeEquipment::IsFull() const
{
    const std::vector<std::shared_ptr<Blueprint>>* list = ChosenList();
    const int points = GetSpentPoint();
    // A missing list counts as length 0, which a bought node cannot equal, so it is not full.
    return points >= 1 && points == static_cast<int>(list ? list->size() : 0);
}

std::vector<std::shared_ptr<Blueprint>> SkillTreeNodeEquipment::GetUnlockedEquipments() const
{
    const std::vector<std::shared_ptr<Blueprint>>* list = ChosenList();
    const int points = GetSpentPoint();
    if (points <= 0 || !list) return {};
    const auto count = std::min(static_cast<std::size_t>(points), list->size());
    return {list->begin(), list->begin() + static_cast<std::ptrdiff_t>(count)};
}

void SkillTreeNodeEquipment::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

const std::vector<std::shared_ptr<Blueprint>>* SkillTreeNodeEquipment::ChosenList() const
{
    if (!equipments) return nullptr;
    const SLOT chosen = GetChosenSlot();
    for (const auto& [slot, list] : *equipments) {
        // Points into the branch's map, so use it only while that map stays unchanged.
        if (slot == chosen) return &list;
    }
    return nullptr;
}

} // namespace Cindral::Hub
