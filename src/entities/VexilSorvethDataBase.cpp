/*
 * Checks a loaded definition for equipment that supplies a skill tagged NEURAL_UNMAKER and logs a
 * content error when there is none. Two small predicates, one for a skill and one for an item, do
 * the matching and treat null pointers as no match. The definition's own skills cannot satisfy the
 * check; they only choose the wording of the error.
 */
#include "entities/VexilSorvethDataBase.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Entities {

namespace {

bool IsNeuralUnmaker(const std::shared_ptr<Data::Skill>& skill)
{
    return skill && skill->tag && skill->tag->Has(Data::SkillBehaviourTag::TAG::NEURAL_UNMAKER);
}

bool GivesNeuralUnmaker(const std::shared_ptr<Data::Equipment>& item)
{
    if (!item || !item->skills) return false;
    for (const auto& skill : item->skills->skills) {
        if (IsNeuralUnmaker(skill)) return true;
    }
    return false;
}

} // namespace

bool VexilSorvethDataBase::HasEquippedNeuralUnmaker() const
{
    for (const auto& item : equipments) {
        if (GivesNeuralUnmaker(item)) return true;
    }
    // Slotted items count as much as listed ones, so a weapon held in just one of the two
    // collections is enough.
    for (const auto& [slot, item] : slotEquipments) {
        if (GivesNeuralUnmaker(item)) return true;
    }
    return false;
}

void VexilSorvethDataBase::OnLoaded()
{
    EntityControllableDataBase::OnLoaded();
    if (HasEquippedNeuralUnmaker()) return;
    bool skillWithoutItem = false;
    // Once a match is found, the flag stays true and the remaining skills are not inspected.
    for (const auto& skill : skills) skillWithoutItem = skillWithoutItem || IsNeuralUnmaker(skill);
    Brasswick::Engine::Log::Error("Content: " + Describe() + ": equipments: " +
                                  (skillWithoutItem ? "its skill tagged NEURAL_UNMAKER is held by no equipment"
                                                    : "no equipment gives a skill tagged NEURAL_UNMAKER") +
                                  "; the sniper watches with an empty zone and never shoots");
}

} // namespace Cindral::Dungeon::Entities
