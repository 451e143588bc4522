/*
 * Turns a polymorphic entity into a record of class name plus definition reference, and back
 * again. Two static maps that Register fills together drive this: names leads from the runtime
 * class to its name for writing, factories from the name to a maker for reading. Serialize handles
 * both directions, and EnemyField wraps it for fields that hold an enemy unit. A class has to be
 * registered before an entity of it is written or read.
 */
#include "saves/SavedEntity.h"

#include "entities/EntityDataBase.h"
#include "entities/IEntity.h"
#include "entities/IEntityVexil.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <optional>

namespace Cindral::Saves {

SavedEntity::SavedEntity(std::shared_ptr<Dungeon::Entities::IEntity> value) : entity(std::move(value))
{
    if (!entity) return;
    // An unregistered class only leaves type empty here; the failure comes when the record is
    // written.
    if (const auto found = names.find(typeid(*entity)); found != names.end()) type = found->second;
    dataBase = entity->RefData();
}

bool SavedEntity::Register(std::string name, std::type_index typeIndex, Factory factory)
{
    // Both maps are tested before either changes, which keeps names and classes paired one to one.
    if (name.empty() || factories.count(name) != 0 || names.count(typeIndex) != 0) return false;
    names.emplace(typeIndex, name);
    factories.emplace(std::move(name), std::move(factory));
    return true;
}

std::shared_ptr<Dungeon::Entities::IEntity> SavedEntity::CreateEntity(std::string_view name)
{
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

void SavedEntity::EnemyField(Brasswick::Engine::Archive& archive, std::string_view name,
                             std::shared_ptr<Dungeon::Entities::IEntityVexil>& entity)
{
    const std::string field(name);
    if (archive.IsWriting()) {
        if (!entity) return;
        SavedEntity saved(entity);
        archive.Field(field, saved);
        return;
    }
    std::optional<SavedEntity> saved;
    archive.Field(field, saved);
    if (!saved) return;
    if (!saved->entity) archive.Fail(field + ": no entity");
    auto enemy = std::dynamic_pointer_cast<Dungeon::Entities::IEntityVexil>(saved->entity);
    if (!enemy) archive.Fail(field + ": the " + saved->type + " is not an enemy unit");
    entity = std::move(enemy);
}

void SavedEntity::Serialize(Brasswick::Engine::Archive& archive)
{
    if (archive.IsWriting()) {
        if (!entity) archive.Fail("no entity to save");
        const auto found = names.find(typeid(*entity));
        if (found == names.end()) archive.Fail("the entity's class is not a registered entity class");
        // Looked up again because entity is a public field and may have been set after
        // construction.
        type = found->second;
        dataBase = entity->RefData();
    }
    // The class and definition precede the kind's own fields, since a read needs both to build the
    // object that reads the rest.
    archive.Field("type", type);
    archive.Field("dataBase", dataBase);
    if (archive.IsWriting()) {
        entity->SerializeFields(archive);
        return;
    }

    const std::string shown = SaveChecks::Show(type);
    // Nothing is constructed before the class is known to be one of ours and has a definition.
    const auto factory = factories.find(type);
    if (factory == factories.end()) archive.Fail("type: " + shown + " is not an entity class");
    if (!dataBase) archive.Fail("dataBase: the " + shown + " has no definition");
    std::shared_ptr<Dungeon::Entities::IEntity> created = factory->second();
    created->RefData(dataBase);
    // Asking for the definition back is the kind check: an entity that did not take it as its own
    // returns null.
    if (!created->RefData()) {
        archive.Fail("dataBase: " + dataBase->Describe() + " is not a definition of a " + shown);
    }
    // The kind's own fields; a record of another kind than a field holds fails the read.
    created->SerializeFields(archive);
    // Assigned last, so entity holds the new object only once its own fields have been read.
    entity = std::move(created);
}

} // namespace Cindral::Saves
