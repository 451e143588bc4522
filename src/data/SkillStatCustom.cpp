/*
 * Shows authored texts and colour as a row and moves them through the archive. Setup shares the
 * pointers without copying, so each binding initialises the same authored objects again.
 */
#include "data/SkillStatCustom.h"

#include "blackbox/BlackboxText.h"
#include "data/ISkillStatColorable.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Dungeon::Attacks {

namespace {

// One text item field: a registered kind that is both a record and a localisable item.
void TextField(Brasswick::Engine::Archive& archive, std::string_view field,
               std::shared_ptr<Brasswick::Localization::ILocalizable>& item)
{
    // The archive takes a Serializable while the row keeps an ILocalizable, so the item is cast
    // across in both directions.
    std::shared_ptr<Brasswick::Engine::Serializable> record;
    if (archive.IsWriting()) {
        record = std::dynamic_pointer_cast<Brasswick::Engine::Serializable>(item);
        // A null item is no error and goes out as a null record; only an item that is not
        // Serializable fails.
        if (item && !record) archive.Fail(std::string(field) + ": the text item cannot be written");
        archive.Field(field, record);
        return;
    }
    archive.Field(field, record);
    item = std::dynamic_pointer_cast<Brasswick::Localization::ILocalizable>(record);
    // The cast gives null for an absent record too, so record is tested to let an absent text load
    // as null.
    if (record && !item) {
        archive.Fail(std::string(field) + ": a " + Blackbox::BlackboxText::TypeName(typeid(*record)) +
                     " is not a text item");
    }
}

} // namespace

SkillStatCustom::SkillStatCustom() = default;
SkillStatCustom::~SkillStatCustom() = default;

void SkillStatCustom::Setup(Data::ISkill* /*skill*/)
{
    setupedName = name;
    setupedDescription = description;
    setupedColor = color;
}

void SkillStatCustom::Serialize(Brasswick::Engine::Archive& archive)
{
    TextField(archive, "name", name);
    TextField(archive, "description", description);
    archive.Field("color", color);
}

} // namespace Cindral::Dungeon::Attacks
