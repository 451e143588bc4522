/*
 * Builds the parameter list for one description line, joining authored values with values read
 * from a bound run-time item. `Initialize` stores only a weak handle, so the line does not keep
 * the item alive, and each `GetParams` call resolves that handle anew.
 */
#include "data/EquipmentI2LocItem.h"

#include "data/EquipmentI2LocDynamicValue.h"
#include "data/IEquipment.h"
#include "data/I2LocValueList.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

EquipmentI2LocItem::EquipmentI2LocItem() = default;

EquipmentI2LocItem::EquipmentI2LocItem(std::string term,
                                       std::vector<Brasswick::Localization::I2LocParamValue> termParams,
                                       std::vector<std::shared_ptr<EquipmentI2LocDynamicValue>> dynamicParams)
    : term(std::move(term)), termParams(std::move(termParams)), dynamicParams(std::move(dynamicParams))
{
}

EquipmentI2LocItem::~EquipmentI2LocItem() = default;

void EquipmentI2LocItem::Initialize(const std::any& linkedObject)
{
    // `any_cast` matches the stored type exactly: a pointer held as a derived item class gives
    // null here and so unbinds the line.
    const auto* linked = std::any_cast<Data::IEquipment*>(&linkedObject);
    equipment = linked && *linked ? (*linked)->GetHandle() : std::weak_ptr<Data::IEquipment* const>();
}

std::vector<Brasswick::Localization::I2LocParamValue> EquipmentI2LocItem::GetParams() const
{
    std::vector<Brasswick::Localization::I2LocParamValue> params = termParams;
    // An upper bound, since null entries are skipped: one fixed and two dynamic parameters, one of
    // them null, give two results.
    params.reserve(termParams.size() + dynamicParams.size());
    const Data::IEquipment* bound = GetEquipment();
    for (const auto& dynamic : dynamicParams) {
        // All dynamic parameters share one plural text, so when several write it, the last in the
        // list decides. With no bound item they are still called, with null.
        if (dynamic) params.push_back(dynamic->GetDynamicParam(bound, valueUsedForPlural));
    }
    return params;
}

Data::IEquipment* EquipmentI2LocItem::GetEquipment() const
{
    // The lock ends with this method, so the returned pointer does not extend the item's life.
    const auto held = equipment.lock();
    return held ? *held : nullptr;
}

void EquipmentI2LocItem::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("term", term);
    archive.Field("termParams", termParams);
    Data::I2LocValueList<EquipmentI2LocDynamicValue>::Field(archive, "dynamicParams", dynamicParams);
}

} // namespace Cindral::Dungeon::Attacks
