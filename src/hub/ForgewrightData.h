#pragma once

#include "hub/EntityData.h"
#include "platform/scene/ObjectRef.h"
#include "saves/UniqueObjectClass.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Routine;
class Transform;
}

namespace Cindral::Dungeon::Data {
class IEquipment;
class ISkill;
}

namespace Cindral::Hub {

class CustomizationForgewrightModel;
class ForgewrightInfo;
class ForgewrightStatsContainer;
class SkillTree;
class SkillTreeData;

// A commander's record kept between missions. Its visual identity follows its position in the
// team, which the team record sets after every load.
class ForgewrightData : public Saves::UniqueObjectClass<ForgewrightData, EntityData> {
public:
    std::shared_ptr<ForgewrightInfo> info;
    // The commander's statistics: the very container its unit counts into in battle. Not
    // written with the record yet: the container holds no counters so far.
    std::shared_ptr<ForgewrightStatsContainer> statistics;
    // Unspent skill-tree points.
    int skillTreePoints = 1;
    // Levels bought or earned so far; records written before levels existed read 0.
    int level = 0;
    // The commander's skill-tree progress; a record written before it read an empty one.
    std::shared_ptr<SkillTreeData> skillTreeData;
    // The commander's own copy of the library's skill tree (the skills and blueprints it names
    // are the library's), bound to `skillTreeData`; rebuilt at creation and after every load.
    // Null without a library tree. Run-time.
    std::shared_ptr<SkillTree> skillTree;

    // The commander's 3D model in the hub while it exists; made by SpawnForgewright. Run-time.
    Brasswick::Engine::ObjectRef<CustomizationForgewrightModel> model;
    // The items the commander's model shows. Run-time.
    std::vector<std::shared_ptr<Dungeon::Data::IEquipment>> equipments;
    // The life the commander came back with; unset reads as its definition's full health.
    // Run-time until the commander record keeps it.
    std::optional<int> currentLife;

    // Fewer than 2 run-time skills (those of its definition and its equipment): a commander
    // that may not be deployed.
    bool IsNaked() const { return skillsData.size() < 2; }
    // The current life: `currentLife`, else the definition's maximum health (0 without one).
    int GetLife() const;
    // The health maximum of the record's attributes, truncated to whole points.
    int GetMaxLife();
    // Routine: its first step makes the commander's model from the unit library's commander
    // model configuration, activates it and places it under the parent at the local origin
    // (the previous model, if any, is replaced); two frames later it refreshes the model. Ends
    // at once, with an error logged, when no model can be made.
    Brasswick::Engine::Routine SpawnForgewright(Brasswick::Engine::Transform* parent);
    // Shows the commander's identity, items and skills on the model; nothing without one.
    void RefreshModels();

    // The identity; a record without one takes the player-side library's next free identity on
    // first use, so commanders made one after another differ (null without a library or
    // identities).
    std::shared_ptr<ForgewrightInfo> GetInfo();

    ForgewrightData();
    ~ForgewrightData() override;

    const std::shared_ptr<SkillTree>& GetSkillTree() const { return skillTree; }

    // Nothing to do before saving.
    void OnSerializing() override {}
    // A fresh copy of the library's skill tree, bound to the progress just read (an empty one
    // when the file held none).
    void OnDeserialized() override;
    // The base set-up, then an empty skill-tree progress and the tree copy bound to it.
    void Setup(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition) override;
    // A new scene object from the definition's template.
    Brasswick::Engine::GameObject* SpawnGameObject() override;
    // The translated `unitName` of the definition; empty without one.
    std::string GetName() const override;
    // Commanders cost no cognition to deploy.
    int GetDeploymentCognitionCost() const override { return 0; }
    // A new commander entity on the definition that holds this record; null, with an error
    // naming the record, without a commander definition.
    std::shared_ptr<Dungeon::Entities::IEntityCindral> CreateEntity() override;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
