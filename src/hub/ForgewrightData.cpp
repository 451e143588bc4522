#include "hub/ForgewrightData.h"

#include "data/AttributeHPMax.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityContent.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/Forgewright.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeData.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/Archive.h"

#include <glm/gtc/quaternion.hpp>

namespace Cindral::Hub {

namespace {

// A copy of the library's skill tree bound to `progress`; null without a library tree.
std::shared_ptr<SkillTree> BoundSkillTree(const std::shared_ptr<SkillTreeData>& progress, const std::string& owner)
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library || !library->skillTreeConfig) return nullptr;
    const Brasswick::Engine::Serializer* serializer = Dungeon::Entities::EntityContent::GetSerializer();
    std::string error = "no content registry to copy it through";
    auto tree = serializer ? std::dynamic_pointer_cast<SkillTree>(library->skillTreeConfig->Clone(*serializer, &error)) : nullptr;
    if (!tree) {
        Brasswick::Engine::Log::Error("The skill tree of the " + owner + " cannot be made: " + error);
        return nullptr;
    }
    tree->Initialize(progress);
    return tree;
}

} // namespace

ForgewrightData::ForgewrightData()
    : statistics(std::make_shared<ForgewrightStatsContainer>()), skillTreeData(std::make_shared<SkillTreeData>())
{
}

ForgewrightData::~ForgewrightData() = default;

void ForgewrightData::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityData::Serialize(archive);
    archive.Field("info", info);
    archive.Field("skillTreePoints", skillTreePoints);
    archive.Field("level", level);
    archive.Field("skillTreeData", skillTreeData);
}

void ForgewrightData::OnDeserialized()
{
    if (!skillTreeData) skillTreeData = std::make_shared<SkillTreeData>();
    skillTree = BoundSkillTree(skillTreeData, Describe());
}

void ForgewrightData::Setup(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition)
{
    EntityData::Setup(definition);
    skillTreeData = std::make_shared<SkillTreeData>();
    skillTree = BoundSkillTree(skillTreeData, Describe());
}

Brasswick::Engine::GameObject* ForgewrightData::SpawnGameObject()
{
    return InstantiateTemplate();
}

std::string ForgewrightData::GetName() const
{
    return TranslatedUnitName();
}

std::shared_ptr<Dungeon::Entities::IEntityCindral> ForgewrightData::CreateEntity()
{
    auto entity = std::make_shared<Dungeon::Entities::Forgewright>();
    entity->RefData(baseData);
    if (!entity->RefData()) {
        Brasswick::Engine::Log::Error("No entity can be made of the " + Describe() + ": it has no commander definition");
        return nullptr;
    }
    // The commander's unit works on its record (skills, items, life); may be null for a record
    // not held by a shared pointer.
    entity->data = std::dynamic_pointer_cast<ForgewrightData>(weak_from_this().lock());
    return entity;
}

int ForgewrightData::GetLife() const
{
    if (currentLife) return *currentLife;
    return baseData ? baseData->life.hpMax : 0;
}

int ForgewrightData::GetMaxLife()
{
    return Dungeon::Data::Attribute::ToInt(attributes.GetValue<Dungeon::Data::AttributeHPMax>());
}

Brasswick::Engine::Routine ForgewrightData::SpawnForgewright(Brasswick::Engine::Transform* parent)
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library || !library->customizationForgewright) {
        Brasswick::Engine::Log::Error("ForgewrightData::SpawnForgewright: no commander model configuration in the unit library");
        co_return;
    }
    CustomizationForgewrightModel* made = library->customizationForgewright->InstanciateModel(GetInfo(), equipments, skillsData);
    if (!made) co_return;
    if (CustomizationForgewrightModel* previous = model.Get()) Brasswick::Engine::GameObject::Destroy(previous->GetGameObject());
    model = made;
    made->GetGameObject()->SetActive(true);
    Brasswick::Engine::Transform* transform = made->GetTransform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition(glm::vec3(0.0f));
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    RefreshModels();
}

void ForgewrightData::RefreshModels()
{
    if (CustomizationForgewrightModel* shown = model.Get()) shown->Refresh(GetInfo(), equipments, skillsData);
}

std::shared_ptr<ForgewrightInfo> ForgewrightData::GetInfo()
{
    if (!info) {
        if (auto* library = Dungeon::Entities::CindralLibrary::Instance()) info = library->GetNextForgewrightInfo();
    }
    return info;
}

} // namespace Cindral::Hub
