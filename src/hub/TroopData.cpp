/*
 * Implements what the nine troop records share, from display name to mission entity. The
 * definition in baseData is held under a more general type, so the cost and the entity are both
 * reached by casting it to Definition first; a missing or foreign definition gives a cost of 0 or
 * a null entity. The template bodies live in this source, so the instantiations at the end are
 * what other sources link against.
 */
#include "hub/TroopData.h"

#include "entities/Brulgoth.h"
#include "entities/BrulgothDataBase.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityContent.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/HalvanniRangerMelee.h"
#include "entities/HalvanniRangerMeleeDataBase.h"
#include "entities/HalvanniVanguard.h"
#include "entities/HalvanniVanguardDataBase.h"
#include "entities/HalvanniVanguardMelee.h"
#include "entities/HalvanniVanguardMeleeDataBase.h"
#include "entities/MorvaneInfiltrator.h"
#include "entities/MorvaneInfiltratorDataBase.h"
#include "entities/MorvaneThrandel.h"
#include "entities/MorvaneThrandelDataBase.h"
#include "entities/UlmarothRobot.h"
#include "entities/UlmarothRobotDataBase.h"
#include "hub/BrulgothData.h"
#include "hub/DrudgeData.h"
#include "hub/HalvanniRangerData.h"
#include "hub/HalvanniRangerMeleeData.h"
#include "hub/HalvanniVanguardData.h"
#include "hub/HalvanniVanguardMeleeData.h"
#include "hub/MorvaneInflitratorData.h"
#include "hub/MorvaneThrandelData.h"
#include "hub/UlmarothRobotData.h"
#include "platform/core/Log.h"

namespace Cindral::Hub {

template <class Self, class Definition, class Entity>
Brasswick::Engine::GameObject* TroopData<Self, Definition, Entity>::SpawnGameObject()
{
    return this->InstantiateTemplate();
}

template <class Self, class Definition, class Entity>
std::string TroopData<Self, Definition, Entity>::GetName() const
{
    return this->TranslatedUnitName();
}

// The dynamic_cast gives null both for an unset baseData and for a definition of another class, so
// one test covers both cases.
template <class Self, class Definition, class Entity>
int TroopData<Self, Definition, Entity>::GetDeploymentCognitionCost() const
{
    const auto* kind = dynamic_cast<const Definition*>(this->baseData.get());
    return kind ? kind->cognitionPointCostDeployment : 0;
}

template <class Self, class Definition, class Entity>
std::shared_ptr<Dungeon::Entities::IEntityCindral> TroopData<Self, Definition, Entity>::CreateEntity()
{
    const auto definition = std::dynamic_pointer_cast<Definition>(this->baseData);
    if (!definition) {
        Brasswick::Engine::Log::Error("No entity can be made of the " + this->Describe() +
                                      (this->baseData ? ": its definition " + this->baseData->Describe() + " is of another kind"
                                                      : std::string(": it has no definition")));
        return nullptr;
    }
    std::string error;
    // The copy is cast back to the kind's class, so a failed copy and a copy of another class both
    // end as null and share the error path below.
    auto copy = std::dynamic_pointer_cast<Definition>(Dungeon::Entities::EntityContent::Copy(*definition, &error));
    if (!copy) {
        Brasswick::Engine::Log::Error("No entity can be made of the " + this->Describe() + ": " + error);
        return nullptr;
    }
    auto entity = std::make_shared<Entity>();
    // The entity receives the shared asset through RefData and its own copy as baseData. The
    // assignment comes last, so baseData ends up as the copy whatever RefData does with the asset.
    entity->RefData(definition);
    entity->baseData = std::move(copy);
    return entity;
}

namespace E = Dungeon::Entities;
// Each line compiles the members for one kind and needs its complete definition and entity
// classes, hence the includes above. A new kind without a line here would fail to link.
template class TroopData<DrudgeData, E::DrudgeDataBase, E::Drudge>;
template class TroopData<HalvanniRangerData, E::HalvanniRangerDataBase, E::HalvanniRanger>;
template class TroopData<HalvanniRangerMeleeData, E::HalvanniRangerMeleeDataBase, E::HalvanniRangerMelee>;
template class TroopData<HalvanniVanguardData, E::HalvanniVanguardDataBase, E::HalvanniVanguard>;
template class TroopData<HalvanniVanguardMeleeData, E::HalvanniVanguardMeleeDataBase, E::HalvanniVanguardMelee>;
template class TroopData<BrulgothData, E::BrulgothDataBase, E::Brulgoth>;
template class TroopData<UlmarothRobotData, E::UlmarothRobotDataBase, E::UlmarothRobot>;
template class TroopData<MorvaneInflitratorData, E::MorvaneInfiltratorDataBase, E::MorvaneInfiltrator>;
template class TroopData<MorvaneThrandelData, E::MorvaneThrandelDataBase, E::MorvaneThrandel>;

} // namespace Cindral::Hub
