#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/IEquipable.h"
#include "data/ISkillable.h"
#include "saves/UniqueObject.h"

#include "entities/EntityDataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Data {
class IEquipment;
class ISkill;
class SkillContainer;
}

namespace Cindral::Saves {
class SaveDataStarholdSettings;
}

namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
class IEntityCindral;
}

namespace Cindral::Hub {

// The record of one player unit kept between missions: a commander or one troop kind. Its
// GUID survives saving; `baseData` is the unit definition it was made from (saved as an asset
// reference) and `attributes` the unit's attributes with the modifiers its skills give. The
// run-time skills and equipment are rebuilt from the definition after every load. Derive a
// kind through Saves::UniqueObjectClass<Kind, EntityData> (troops through TroopData).
class EntityData : public Saves::UniqueObject,
                   public virtual Dungeon::Data::ISkillable,
                   public Dungeon::Data::IEquipable,
                   public std::enable_shared_from_this<EntityData> {
public:
    std::shared_ptr<Dungeon::Entities::EntityControllableDataBase> baseData;
    Dungeon::Data::AttributeModifierContainer attributes;

    EntityData();
    ~EntityData() override;

    // A new record of the definition's kind (a commander record with 1 skill-tree point, or the
    // troop kind's record) with a fresh GUID, the definition as `baseData` and an empty
    // attribute container, then Setup. Any other kind, or no definition, logs "An entity data
    // has to be created" as an error and gives null.
    static std::shared_ptr<EntityData> Create(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition);

    // A new record of the unit library's default definition of that kind; null (with the
    // library's or Create's error) without a library or such a definition.
    static std::shared_ptr<EntityData> CreateDefault(Dungeon::Entities::EntityDataBase::TYPE kind);

    // A fresh container of the run-time skills on every call. The record keeps the last one it
    // made, so the reference holds until the next call on this record.
    Dungeon::Data::SkillContainer& GetSkills() override;
    Dungeon::Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    std::vector<std::shared_ptr<Dungeon::Data::IEquipment>> GetEquipedEquipments() const override { return equipmentsData; }
    std::vector<std::shared_ptr<Dungeon::Data::ISkill>> GetEquipedSkills() const override { return skillsData; }

    // Hooks of the kind before the record is written and after it is read (before the rebuild).
    virtual void OnSerializing() = 0;
    virtual void OnDeserialized() = 0;
    // A new scene object from the definition's template; null (with an error) without one.
    virtual Brasswick::Engine::GameObject* SpawnGameObject() = 0;
    virtual std::string GetName() const = 0;
    // The cognition points one unit of the record costs when deployed in battle.
    virtual int GetDeploymentCognitionCost() const = 0;

    // Default attributes, then the skills (with the modifiers they give their owner), then the
    // equipment, all read from `baseData`.
    virtual void Setup(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition);
    // A new skill list: one run-time skill per definition skill (nulls skipped), owned by this
    // record; the owner modifiers of each go into `attributes`.
    virtual void SetupSkills();
    // A new equipment list: one run-time item per definition item, owned by this record; the
    // skills each item grants join the skill list.
    virtual void SetupEquipments();
    // A new attribute container with the definition's twelve base attributes (the commander's
    // health raised by the campaign's commander-health option, at least 1); an empty one
    // without a definition, a life record or a campaign.
    void SetDefaultAttributes();
    // The same with these campaign options (null: none).
    void SetDefaultAttributes(Saves::SaveDataStarholdSettings* settings);
    // A record read from a file written before records kept attributes takes its defaults
    // from the options of the hub record that holds it, which are not the current campaign's
    // while that record is being read; then its skills and equipment give their modifiers
    // again. Nothing for any other record.
    void RestoreDefaultAttributes(Saves::SaveDataStarholdSettings& settings);
    // SetupSkills, then SetupEquipments. The caller removes the old modifiers first.
    void RefreshSkillsEquipments();
    // Every held modifier out of `attributes`.
    void RemoveAllModifiers();

    // The content entity of the record's kind for a mission; null (with an error naming the
    // record) when it cannot be made.
    virtual std::shared_ptr<Dungeon::Entities::IEntityCindral> CreateEntity() = 0;

    // "guid", "baseData", "attributes".
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void OnBeforeSerialize() override;
    // A record written before it kept attributes gets the default ones; otherwise the held
    // modifiers go. Then OnDeserialized and the rebuild of skills and equipment, whose owner
    // modifiers come back once.
    void OnAfterDeserialize() override;

protected:
    std::vector<std::shared_ptr<Dungeon::Data::IEquipment>> equipmentsData;
    std::vector<std::shared_ptr<Dungeon::Data::ISkill>> skillsData;

    // "unit record <guid>", for messages.
    std::string Describe() const;
    // The translated `unitName` of the definition; empty without one.
    std::string TranslatedUnitName() const;
    // A new scene object from the definition's template; null, with an error naming the
    // record, without a definition or a loadable template.
    Brasswick::Engine::GameObject* InstantiateTemplate() const;

private:
    std::shared_ptr<Dungeon::Data::SkillContainer> lastSkills;
    // Set while reading when the file holds no "attributes".
    bool attributesMissing = false;
    // Read without "attributes": the defaults still wait for the hub record's options.
    bool defaultAttributesPending = false;
};

} // namespace Cindral::Hub
