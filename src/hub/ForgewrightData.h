#pragma once

#include "framework/Delegates/Event.h"
#include "hub/EntityData.h"
#include "hub/SLOT.h"
#include "platform/scene/ObjectRef.h"
#include "saves/UniqueObjectClass.h"

#include <map>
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
class Equipment;
class IEquipment;
class ISkill;
class Skill;
}

namespace Cindral::Dungeon::Entities {
class Forgewright;
}

namespace Cindral::Hub {

class CustomizationForgewrightModel;
class ForgewrightInfo;
class ForgewrightStatsContainer;
class SkillTree;
class SkillTreeData;

// A commander's record kept between missions: names, level and experience, the energy budget
// of its plugged parts, the part plugged into each equipment slot (whose run-time equipment,
// extra skills and owner modifiers the base record holds), skill-tree progress, its statistics
// sheet, its visual identity and, while the hub shows it, its cosmetic model. It builds the
// commander's mission entity from its current values.
class ForgewrightData : public Saves::UniqueObjectClass<ForgewrightData, EntityData> {
public:
    using Equipments = std::map<SLOT, std::shared_ptr<Dungeon::Data::Equipment>>;

    std::shared_ptr<ForgewrightInfo> info;
    std::string firstname;
    std::string lastname;
    // The commander's statistics: the very container its unit counts into in battle.
    std::shared_ptr<ForgewrightStatsContainer> statistics;
    // Unspent skill-tree points.
    int skillTreePoints = 1;
    // Levels bought or earned so far.
    int level = 0;
    // Experience toward the next level; 0 again at every level.
    int xp = 0;
    // The base energy budget of the plugged parts.
    int augmentCapacity = 0;
    // The commander's own copy of the library's skill tree (the skills and blueprints it names
    // are the library's), bound to the skill-tree progress; rebuilt at creation and after every
    // load. Null without a library tree. Run-time.
    std::shared_ptr<SkillTree> skillTree;
    // The saved skill-tree progress; a record written before it read an empty one. Replace it
    // through SetSkillTreeData so that listeners hear of it.
    std::shared_ptr<SkillTreeData> skillTreeData;
    // Raised when the skill-tree progress is replaced through SkillTreeData.
    Brasswick::Delegates::Event<> OnSkillTreeDataChanged;

    // The commander's 3D model in the hub while it exists; made by SpawnModel. Run-time.
    Brasswick::Engine::ObjectRef<CustomizationForgewrightModel> model;
    // The mission entity last built by GenerateForgewright; held weakly, as the entity holds
    // this record. Run-time.
    std::weak_ptr<Dungeon::Entities::Forgewright> forgewright;

    ForgewrightData();
    ~ForgewrightData() override;

    // Fewer than 2 run-time skills: a commander that may not be deployed.
    bool IsNaked() const { return skillsData.size() < 2; }
    // The health maximum of the record's attributes (with modifiers), truncated.
    int GetMaxLife();
    // The same, at least 1: the commander's health between missions as the hub shows it.
    int GetLife();
    // The definition's deployment capacity cost; 0 without a definition.
    int GetDeploymentCost() const;

    // The part in the slot, or null.
    std::shared_ptr<Dungeon::Data::Equipment> GetCustomization(SLOT slot) const;
    // The first run-time equipment of the slot made from the asset; null when none.
    std::shared_ptr<Dungeon::Data::IEquipment> GetEquipment(SLOT slot, const std::shared_ptr<Dungeon::Data::Equipment>& asset) const;
    // The run-time equipment of the slot's part; null for an empty slot.
    std::shared_ptr<Dungeon::Data::IEquipment> GetEquipment(SLOT slot) const;
    const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& GetEquipments() const { return equipmentsData; }
    const Equipments& GetCustomizations() const { return equipments; }
    // Plugs the part into the slot, first unplugging what it held: a run-time equipment on the
    // slot, its owner modifiers, its extra skills and theirs; then the model refreshes. A null
    // part stores nothing and warns (it would block the slot).
    void AddCustomization(SLOT slot, const std::shared_ptr<Dungeon::Data::Equipment>& asset);
    // Unplugs the slot's part with its skills and modifiers, resets that slot's and the three
    // backpack slots' model parts and refreshes the model; nothing for an empty slot.
    void RemoveCustomization(SLOT slot);

    // The augment capacity plus 5 per skill tagged CARRY_STUFF.
    int GetTotalEnergy() const;
    // The plug costs of the plugged parts.
    int GetUsedEnergy() const;
    int GetRemainingEnergy() const;
    // The energy a part going into the slot may use: the total less the plug costs of every
    // part in another slot.
    int GetRemainingEnergyForSlot(SLOT slot) const;

    // One level more, experience back to 0, one skill-tree point more.
    void AddLevel();

    // Replaces the skill-tree progress, then raises OnSkillTreeDataChanged.
    void SetSkillTreeData(std::shared_ptr<SkillTreeData> value);
    // Drops every listener of OnSkillTreeDataChanged.
    void UnlistenSkillTree() { OnSkillTreeDataChanged.Clear(); }
    const std::shared_ptr<SkillTree>& GetSkillTree() const { return skillTree; }
    // A record made or read before the unit library was there (a developer test team read with
    // the content) has no tree copy: binds one to the progress now; false without a library tree.
    bool BindSkillTree();

    // A run-time skill of the asset owned by this record, its owner modifiers added, appended
    // to the skills.
    void AddSkill(const std::shared_ptr<Dungeon::Data::Skill>& asset);

    // The model, made first when missing from the unit library's commander model configuration
    // with the identity, equipment and skills; null (logged) when none can be made.
    CustomizationForgewrightModel* SpawnModel();
    CustomizationForgewrightModel* GetModel() const { return model.Get(); }
    // Routine: SpawnModel, activated under the parent at the local origin; two frames later the
    // model refreshes. Ends at once when no model can be made.
    Brasswick::Engine::Routine SpawnForgewright(Brasswick::Engine::Transform* parent);
    // Shows the commander's identity, equipment and skills on the model; nothing without one.
    void RefreshModels();

    // The identity; a record without one takes the player-side library's next identity on
    // first use (null without a library or identities).
    std::shared_ptr<ForgewrightInfo> GetInfo();

    // Nothing to do before saving.
    void OnSerializing() override {}
    // The saved modifiers go (the skills and equipment give them again), fields a file written
    // before they were kept take the definition's values, and a fresh tree copy is bound to
    // the progress read.
    void OnDeserialized() override;
    // The base set-up, then the definition's progression, a fresh sheet, an empty progress with
    // its tree copy, the definition's slot parts plugged in map order, the names and the next
    // identity.
    void Setup(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition) override;
    // The base skills, then the skill tree's unlocked skills.
    void SetupSkills() override;
    // The base equipment, then every plugged part again, in slot order.
    void SetupEquipments() override;
    // The model's scene object; null when no model can be made.
    Brasswick::Engine::GameObject* SpawnGameObject() override;
    // "firstname lastname".
    std::string GetName() const override;
    // Commanders cost no cognition to deploy.
    int GetDeploymentCognitionCost() const override { return 0; }
    // GenerateForgewright.
    std::shared_ptr<Dungeon::Entities::IEntityCindral> CreateEntity() override;
    // The commander's mission entity on a copy of the library's default commander definition
    // given the record's raw attributes, names, progression, avatars, plugged parts and skills;
    // null, with an error naming the record, without a default definition.
    std::shared_ptr<Dungeon::Entities::Forgewright> GenerateForgewright();

    // A negative level, experience or capacity, or a slot outside the slots, fails the read
    // naming the field; a part whose GUID does not resolve is left out with a warning.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // Removes the equipment's and its skills' owner modifiers and the skills themselves.
    void DropEquipment(const std::shared_ptr<Dungeon::Data::IEquipment>& item);
    // Plugs without unplugging first and without a model refresh.
    void PlugIn(SLOT slot, const std::shared_ptr<Dungeon::Data::Equipment>& asset);
    // The plug costs of the parts plugged into slots other than `except` (none: all).
    int PlugCosts(std::optional<SLOT> except) const;

    // The part plugged into each slot.
    Equipments equipments;
    // Which fields the file being read held; those it lacked take the definition's values.
    struct Read {
        bool firstname = false, lastname = false, xp = false, augmentCapacity = false, equipments = false;
    } read;
};

} // namespace Cindral::Hub
