/*
 * Keeps the list of state records for one item and hands the item to each of them in list order.
 * Lookup by type matches the exact class, while removal takes a predicate, so the two can choose
 * different records. The loops here skip null entries, though the record count in the text form
 * includes them.
 */
#include "data/EquipmentData.h"

#include "blackbox/BlackboxText.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

std::shared_ptr<EquipmentBehaviourData> EquipmentData::AddData(const EquipmentBehaviourData::Type& type)
{
    // Tested before the call, because invoking an empty maker would fail; the list then stays
    // unchanged and the caller gets null.
    if (!type.create) return nullptr;
    std::shared_ptr<EquipmentBehaviourData> record = type.create();
    behavioursData.push_back(record);
    return record;
}

std::shared_ptr<EquipmentBehaviourData> EquipmentData::GetData(const std::type_info& kind) const
{
    for (const auto& record : behavioursData) {
        // `typeid` on the dereferenced record gives its run-time class, so a record of a subclass
        // is passed over here.
        if (record && typeid(*record) == kind) return record;
    }
    return nullptr;
}

void EquipmentData::RemoveFirst(bool (*matches)(const EquipmentBehaviourData&))
{
    // A plain function pointer suffices because the lambda in `RemoveData` captures nothing.
    // Without a match nothing is erased.
    const auto found = std::find_if(behavioursData.begin(), behavioursData.end(),
                                    [matches](const auto& record) { return record && matches(*record); });
    if (found != behavioursData.end()) behavioursData.erase(found);
}

void EquipmentData::Initialize(IEquipment* item)
{
    // A record must not add or remove records of this item while it is being called, since that
    // would invalidate the loop's iterators.
    for (const auto& record : behavioursData) {
        if (record) record->Initialize(item);
    }
}

void EquipmentData::Load(IEquipment* item)
{
    for (const auto& record : behavioursData) {
        if (record) record->Load(item);
    }
}

std::string EquipmentData::ToString() const
{
    return Blackbox::BlackboxText::QualifiedName(typeid(*this)) + " nbData: " + std::to_string(behavioursData.size());
}

void EquipmentData::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "behavioursData", behavioursData);
    Saves::SaveChecks::NotNegative(archive, "nbUseInTurn", nbUseInTurn);
}

} // namespace Cindral::Dungeon::Data
