#include "hub/EntityData.h"

#include "blackbox/StandInCalls.h"
#include "entities/Brulgoth.h"
#include "entities/BrulgothDataBase.h"
#include "entities/DrudgeDataBase.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/HalvanniRangerMeleeDataBase.h"
#include "entities/HalvanniVanguardDataBase.h"
#include "entities/HalvanniVanguardMeleeDataBase.h"
#include "entities/MorvaneInfiltratorDataBase.h"
#include "entities/MorvaneThrandelDataBase.h"
#include "entities/UlmarothRobotDataBase.h"
#include "entities/Drudge.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/Forgewright.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerMelee.h"
#include "entities/HalvanniVanguard.h"
#include "entities/HalvanniVanguardMelee.h"
#include "entities/MorvaneInfiltrator.h"
#include "entities/MorvaneThrandel.h"
#include "entities/UlmarothRobot.h"
#include "hub/BrulgothData.h"
#include "hub/DrudgeData.h"
#include "hub/ForgewrightData.h"
#include "hub/HalvanniRangerData.h"
#include "hub/HalvanniRangerMeleeData.h"
#include "hub/HalvanniVanguardData.h"
#include "hub/HalvanniVanguardMeleeData.h"
#include "hub/MorvaneInflitratorData.h"
#include "hub/MorvaneThrandelData.h"
#include "hub/UlmarothRobotData.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"

#include <stdexcept>

namespace Cindral::Hub {

namespace {

using TYPE = Dungeon::Entities::EntityDataBase::TYPE;

std::shared_ptr<EntityData> NewRecordOf(TYPE type)
{
    switch (type) {
    case TYPE::FORGEWRIGHT: return std::make_shared<ForgewrightData>();  // starts with 1 skill-tree point
    case TYPE::DRUDGE: return std::make_shared<DrudgeData>();
    case TYPE::HALVANNI_RANGER: return std::make_shared<HalvanniRangerData>();
    case TYPE::HALVANNI_RANGER_MELEE: return std::make_shared<HalvanniRangerMeleeData>();
    case TYPE::HALVANNI_VANGUARD: return std::make_shared<HalvanniVanguardData>();
    case TYPE::HALVANNI_VANGUARD_MELEE: return std::make_shared<HalvanniVanguardMeleeData>();
    case TYPE::BRULGOTH: return std::make_shared<BrulgothData>();
    case TYPE::ULMAROTH_ROBOT: return std::make_shared<UlmarothRobotData>();
    case TYPE::MORVANE_INFILTRATOR: return std::make_shared<MorvaneInflitratorData>();
    case TYPE::MORVANE_THRANDEL: return std::make_shared<MorvaneThrandelData>();
    default: return nullptr;
    }
}

std::shared_ptr<Dungeon::Entities::IEntityCindral> NewEntityOf(TYPE type)
{
    namespace E = Dungeon::Entities;
    switch (type) {
    case TYPE::FORGEWRIGHT: return std::make_shared<E::Forgewright>();
    case TYPE::DRUDGE: return std::make_shared<E::Drudge>();
    case TYPE::HALVANNI_RANGER: return std::make_shared<E::HalvanniRanger>();
    case TYPE::HALVANNI_RANGER_MELEE: return std::make_shared<E::HalvanniRangerMelee>();
    case TYPE::HALVANNI_VANGUARD: return std::make_shared<E::HalvanniVanguard>();
    case TYPE::HALVANNI_VANGUARD_MELEE: return std::make_shared<E::HalvanniVanguardMelee>();
    case TYPE::BRULGOTH: return std::make_shared<E::Brulgoth>();
    case TYPE::ULMAROTH_ROBOT: return std::make_shared<E::UlmarothRobot>();
    case TYPE::MORVANE_INFILTRATOR: return std::make_shared<E::MorvaneInfiltrator>();
    case TYPE::MORVANE_THRANDEL: return std::make_shared<E::MorvaneThrandel>();
    default: return nullptr;
    }
}

// The deployment cognition cost of the troop definitions, which each kind's definition class
// carries; 0 for any other definition (commanders cost none).
template <class... Definitions>
int CognitionCostOf(const Dungeon::Entities::EntityControllableDataBase* definition)
{
    int cost = 0;
    (void)((definition && [&] {
        const auto* kind = dynamic_cast<const Definitions*>(definition);
        if (kind) cost = kind->cognitionPointCostDeployment;
        return kind != nullptr;
    }()) || ...);
    return cost;
}

} // namespace

std::shared_ptr<Dungeon::Entities::IEntityCindral> EntityData::CreateEntity(const std::shared_ptr<EntityData>& record)
{
    Dungeon::Blackbox::StandInCalls::Note("EntityData::CreateEntity");
    auto entity = record && record->baseData ? NewEntityOf(record->baseData->GetEntityType()) : nullptr;
    if (entity) entity->RefData(record->baseData);
    if (!entity || !entity->RefData()) {
        Brasswick::Engine::Log::Error("No entity can be made of the unit record " +
                                      (record ? record->GetGuid().ToString() : std::string("(none)")));
        return nullptr;
    }
    if (auto* commander = dynamic_cast<Dungeon::Entities::Forgewright*>(entity.get())) {
        commander->data = std::dynamic_pointer_cast<ForgewrightData>(record);
    }
    return entity;
}

std::shared_ptr<EntityData> EntityData::Create(
    const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition)
{
    std::shared_ptr<EntityData> record = definition ? NewRecordOf(definition->GetEntityType()) : nullptr;
    if (!record) {
        Brasswick::Engine::Log::Error("An entity data has to be created");
        return nullptr;
    }
    record->SetGuid(Brasswick::Engine::Guid::New());
    record->baseData = definition;
    return record;
}

std::shared_ptr<EntityData> EntityData::CreateDefault(Dungeon::Entities::EntityDataBase::TYPE kind)
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library) {
        Brasswick::Engine::Log::Error("EntityData::CreateDefault: no unit library is loaded");
        return nullptr;
    }
    try {
        return Create(library->GetDefaultDataBase(kind));
    } catch (const std::invalid_argument& error) {
        Brasswick::Engine::Log::Error(std::string("EntityData::CreateDefault: ") + error.what());
        return nullptr;
    }
}

std::string EntityData::GetName() const
{
    if (!baseData) return {};
    return Boot::I2LocalizationManager::TranslateAndFormat(baseData->unitName, {});
}

int EntityData::GetDeploymentCognitionCost() const
{
    namespace E = Dungeon::Entities;
    return CognitionCostOf<E::DrudgeDataBase, E::HalvanniRangerDataBase, E::HalvanniRangerMeleeDataBase,
                           E::HalvanniVanguardDataBase, E::HalvanniVanguardMeleeDataBase, E::BrulgothDataBase,
                           E::UlmarothRobotDataBase, E::MorvaneInfiltratorDataBase, E::MorvaneThrandelDataBase>(baseData.get());
}

void EntityData::Serialize(Brasswick::Engine::Archive& archive)
{
    UniqueObject::Serialize(archive);
    archive.Field("baseData", baseData);
}

} // namespace Cindral::Hub
