#pragma once

#include "hub/SLOT.h"
#include "hub/SkillTreeNode.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Hub {

class Blueprint;

// A node that lets the player pick one armour slot of its branch; each point then unlocks the
// next blueprint of that slot's list.
class SkillTreeNodeEquipment : public SkillTreeNode {
public:
    // The branch's armour lists by slot, in authored order.
    using EquipmentMap = std::vector<std::pair<SLOT, std::vector<std::shared_ptr<Blueprint>>>>;

    SkillTreeNodeEquipment();
    ~SkillTreeNodeEquipment() override;

    // The slots bought equipment nodes of the branch have chosen; set by the branch refresh.
    std::vector<SLOT> usedSlots;
    // The branch's own map, shared by every equipment node of it; set by the branch.
    const EquipmentMap* equipments = nullptr;

    // Sets the chosen slot, then spends a point.
    bool SelectSlot(SLOT slot);
    // A further point while the chosen slot's list has a blueprint left for it.
    bool AddPoint();
    bool IsSlotChosen() const { return GetSpentPoint() > 0; }
    SLOT GetChosenSlot() const;
    // The map's slots, in its order, that no bought node of the branch uses.
    std::vector<SLOT> GetAvailableSlots() const;
    // The chosen slot's blueprint at max(0, points - 1), the first past the end; null when the
    // slot has no list or an empty one.
    std::shared_ptr<Blueprint> GetCurrentEquipment() const;
    // Bought, and every blueprint of the chosen slot's list unlocked.
    bool IsFull() const;
    // The first min(points, length) blueprints of the chosen slot's list.
    std::vector<std::shared_ptr<Blueprint>> GetUnlockedEquipments() const;

    // Nothing of its own: the armour lists are the branch's.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // The chosen slot's list, or null.
    const std::vector<std::shared_ptr<Blueprint>>* ChosenList() const;
};

} // namespace Cindral::Hub
