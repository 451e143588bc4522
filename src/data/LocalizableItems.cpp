/*
 * Converts a list of text items to and from the record pointers an archive can store, and hands a
 * skill to the items of such a list. Field uses one code path per direction, both casting between
 * the two interfaces.
 */
#include "data/LocalizableItems.h"

#include "blackbox/BlackboxText.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializable.h"

#include <any>
#include <string>

namespace Cindral::Dungeon::Data {

void LocalizableItems::Bind(const Items& items, ISkill* skill)
{
    for (const auto& item : items) {
        // The any must hold exactly an ISkill*, because std::any matches the stored type and not a
        // related one.
        if (item) item->Initialize(std::any(skill));
    }
}

void LocalizableItems::Field(Brasswick::Engine::Archive& archive, std::string_view name, Items& items)
{
    std::vector<std::shared_ptr<Brasswick::Engine::Serializable>> records;
    if (archive.IsWriting()) {
        for (const auto& item : items) {
            auto record = std::dynamic_pointer_cast<Brasswick::Engine::Serializable>(item);
            // A failed cast and a null item both leave the record null, so the item is tested too
            // and only a real item of the wrong kind is reported.
            if (item && !record) {
                archive.Fail(std::string(name) + ": a " + Blackbox::BlackboxText::TypeName(typeid(*item)) +
                             " cannot be written");
            }
            records.push_back(std::move(record));
        }
        archive.Field(name, records);
        return;
    }
    // Emptied before the read, so items from an earlier load don't remain ahead of the new ones.
    items.clear();
    archive.Field(name, records);
    for (const auto& record : records) {
        if (!record) archive.Fail(std::string(name) + ": an empty item");
        auto item = std::dynamic_pointer_cast<Brasswick::Localization::ILocalizable>(record);
        if (!item) {
            archive.Fail(std::string(name) + ": a " + Blackbox::BlackboxText::TypeName(typeid(*record)) +
                         " is not a text item");
        }
        items.push_back(std::move(item));
    }
}

} // namespace Cindral::Dungeon::Data
