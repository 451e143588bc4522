/*
 * Turns the assets listed in a drone definition into run-time equipment and skill instances.
 * Serialize reads or writes the assets, OnCreated builds the instances from them, and the getters
 * return lazy views, so the instance views stay empty until OnCreated has run.
 */
#include "entities/OrbdroneDataBase.h"

#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "entities/DefinitionSkills.h"
#include "platform/serialization/Archive.h"

#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

OrbdroneDataBase::OrbdroneDataBase() = default;
OrbdroneDataBase::~OrbdroneDataBase() = default;

// Appends to the instances already held, so a second successful call would double them: two
// equipments give two instances, then four.
void OrbdroneDataBase::OnCreated()
{
    // Built aside and put in place at the end, so a failure part way leaves the lists as they
    // were and the next Create does not duplicate what was made before it.
    std::vector<std::shared_ptr<Data::IEquipment>> newEquipments = equipmentInstances;
    for (std::size_t i = 0; i < equipments.size(); ++i) {
        if (!equipments[i]) throw std::invalid_argument(Describe() + ": equipments[" + std::to_string(i) + "] has no equipment");
        newEquipments.push_back(std::make_shared<Data::EquipmentInstance>(equipments[i], false));
    }
    std::vector<std::shared_ptr<Data::ISkill>> newSkills = DefinitionSkills::Append(skillInstances, skills, Describe());
    std::shared_ptr<Data::ISkill> newMove = skillMoveInstance;
    // Without a movement skill asset, the instance already held is kept.
    if (skillMove) newMove = DefinitionSkills::Make(skillMove);

    // Whatever can throw is done by now; these moves cannot leave one list new and another old.
    equipmentInstances = std::move(newEquipments);
    skillInstances = std::move(newSkills);
    skillMoveInstance = std::move(newMove);
}

LiveSequence<std::shared_ptr<Data::ISkill>> OrbdroneDataBase::GetSkills() const
{
    // The lambda captures a bare this, so the sequence must not outlive the definition.
    return LiveSequence<std::shared_ptr<Data::ISkill>>([this] {
        std::vector<std::shared_ptr<Data::ISkill>> all = skillInstances;
        if (skillMoveInstance) all.push_back(skillMoveInstance);
        return all;
    });
}

LiveSequence<std::shared_ptr<Data::IEquipment>> OrbdroneDataBase::GetEquipments() const
{
    return LiveSequence<std::shared_ptr<Data::IEquipment>>([this] { return equipmentInstances; });
}

LiveSequence<std::shared_ptr<Data::Equipment>> OrbdroneDataBase::GetRefEquipments() const
{
    return LiveSequence<std::shared_ptr<Data::Equipment>>([this] { return equipments; });
}

void OrbdroneDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityDataBase::Serialize(archive);
    archive.Field("characterRadius", characterRadius);
    archive.Field("skillMove", skillMove);
    archive.Field("movementSpeed", movementSpeed);
    archive.Field("equipments", equipments);
    archive.Field("skills", skills);
    // skillMove is left out of the check because a drone may have none.
    if (archive.IsReading()) {
        DefinitionSkills::RequireNoNull(archive, equipments, "equipments");
        DefinitionSkills::RequireNoNull(archive, skills, "skills");
    }
}

} // namespace Cindral::Dungeon::Entities
