/*
 * Raises the weapon spirits of every valid unit to their highest level and brings the skills of
 * those weapons up to date. The check and the play walk the same units and equipment, and both get
 * the level record from SpiritData. The play changes the data directly while it walks, queues one
 * text per unit, and refreshes the skill display once at the end.
 */
#include "tasks/buffs/TaskCanticleExecuteMaxVessant.h"

#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourVessant.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "timelines/StepUISkillsRefreshSkills.h"

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr const char* kTerm = "Update1/Effects_All_Max_Vessant";

// The item's spirit level record, or null (warned) when the item has a spirit but no record.
std::shared_ptr<Data::EquipmentBehaviourVessantData> SpiritData(const Data::IEquipment& equipment,
                                                                Entities::INodeControllable* unit)
{
    // Both the check and the play come through here, so a missing record is warned about each time
    // either one reaches it.
    auto data = equipment.GetData<Data::EquipmentBehaviourVessantData>();
    if (!data) {
        Brasswick::Engine::Log::Warning("[TaskCanticleExecuteMaxVessant] a weapon spirit of " + Config::NodeName::Of(unit) +
                                        " has no level record; it is left as it is");
    }
    return data;
}
} // namespace

TaskCanticleExecute::ERROR TaskCanticleExecuteMaxVessant::CanExecute() const
{
    for (Entities::INodeControllable* unit : GetCindralControllableTargets()) {
        for (const auto& equipment : unit->GetEquipedEquipments()) {
            const auto spirit = equipment ? equipment->Get<Data::EquipmentBehaviourVessant>() : nullptr;
            if (!spirit) continue;
            const auto data = SpiritData(*equipment, unit);
            // The first spirit below its cap settles it: level 2 of 3 gives NONE, while 3 of 3
            // lets the search go on.
            if (data && data->spiritLevel < data->GetMaxCapacity()) return ERROR::NONE;
        }
    }
    return ERROR::NO_TARGET_AVAILABLE;
}

Brasswick::Engine::Routine TaskCanticleExecuteMaxVessant::Execute()
{
    for (Entities::INodeControllable* unit : GetCindralControllableTargets()) {
        for (const auto& equipment : unit->GetEquipedEquipments()) {
            const auto spirit = equipment ? equipment->Get<Data::EquipmentBehaviourVessant>() : nullptr;
            const auto skillable = equipment ? equipment->Get<Data::EquipmentBehaviourSkillable>() : nullptr;
            // An empty slot, an item without a spirit or one without a main skill is passed over
            // silently; only a missing record is warned about.
            if (!spirit || !skillable || !skillable->GetMainSkill()) continue;
            const auto data = SpiritData(*equipment, unit);
            if (!data) continue;
            // Written straight into the saved record: the new level is part of the unit's data.
            data->spiritLevel = spirit->GetMaxCapacity();
            for (const auto& skill : unit->GetEquipedSkills()) {
                // The unit's skills come from all its equipment, so those of other items are left
                // out by comparing the item's address.
                if (!skill || skill->GetEquipment() != equipment.get()) continue;
                // The form is asked for after the new level has been written; a skill without
                // spirit forms stays as it is.
                if (const auto form = skill->Get<Data::SkillBehaviourVessant>()) skill->UpdateSkill(form->GetVessantSkill());
            }
        }
        // Shown over every valid unit, including one whose equipment was all passed over.
        const std::vector<Line> lines{{Term(kTerm), Entities::ColorConstant::upData}};
        ShowText(unit, lines);
    }
    // Appended once, after all units have been changed, and before EndShow so that its wait for
    // the timeline covers the refresh as well.
    AppendStep(std::make_shared<Timelines::StepUISkillsRefreshSkills>());
    co_yield EndShow();
}

} // namespace Cindral::Dungeon::Buffs::Tasks
