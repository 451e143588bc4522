/*
 * Lowers the spirit level held in the data records of the targets' equipped weapons and shows a
 * text over each target. The check and the play walk the same targets and equipment through
 * SpiritData, so both skip the same items. The check needs one spirit above 0, while the play
 * lowers every spirit it finds.
 */
#include "tasks/buffs/TaskCanticleExecuteReduiceVessant.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <cstdint>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr const char* kTerm = "Effects/HUD_Reduice_Vessant";

// The level record of an item with a spirit; null for an item without one, and (warned) for a
// spirit without its record.
std::shared_ptr<Data::EquipmentBehaviourVessantData> SpiritData(const std::shared_ptr<Data::IEquipment>& equipment,
                                                                Entities::INodeControllable* unit)
{
    if (!equipment || !equipment->Get<Data::EquipmentBehaviourVessant>()) return nullptr;
    auto data = equipment->GetData<Data::EquipmentBehaviourVessantData>();
    if (!data) {
        Brasswick::Engine::Log::Warning("[TaskCanticleExecuteReduiceVessant] a weapon spirit of " +
                                        Config::NodeName::Of(unit) + " has no level record; it is left as it is");
    }
    return data;
}
} // namespace

TaskCanticleExecute::ERROR TaskCanticleExecuteReduiceVessant::CanExecute() const
{
    // The first spirit above 0 settles the answer, so later units and items are not looked at.
    for (Entities::INodeControllable* unit : GetCindralControllableTargets()) {
        for (const auto& equipment : unit->GetEquipedEquipments()) {
            const auto data = SpiritData(equipment, unit);
            if (data && data->spiritLevel > 0) return ERROR::NONE;
        }
    }
    return ERROR::NO_TARGET_AVAILABLE;
}

Brasswick::Engine::Routine TaskCanticleExecuteReduiceVessant::Execute()
{
    for (Entities::INodeControllable* unit : GetCindralControllableTargets()) {
        for (const auto& equipment : unit->GetEquipedEquipments()) {
            const auto data = SpiritData(equipment, unit);
            if (!data) continue;
            // Written straight into the saved record, never below 0 nor above the old level.
            const std::int64_t lowered = static_cast<std::int64_t>(data->spiritLevel) - reduiceVessant;
            // With a reduction of 5, level 3 gives -2 and is stored as 0; with a reduction of -2
            // it gives 5 and stays 3. The inner max keeps the upper bound from dropping below 0,
            // which std::clamp requires, and the 64-bit subtraction cannot overflow.
            data->spiritLevel = static_cast<int>(std::clamp<std::int64_t>(lowered, 0, std::max(data->spiritLevel, 0)));
        }
        // Shown once per unit, whatever number of spirits it carries, even when none was lowered.
        const std::vector<Line> lines{{Term(kTerm), Entities::ColorConstant::upData}};
        ShowText(unit, lines);
    }
    co_yield EndShow();
}

void TaskCanticleExecuteReduiceVessant::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("reduiceVessant", reduiceVessant);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
