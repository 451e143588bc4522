/*
 * Binds a description to one buff and builds its parameter list on request, fixed parameters
 * first. Initialize must come before GetParams for the dynamic ones to have a buff to read;
 * unbound, they receive null.
 */
#include "data/BuffI2LocItem.h"

#include "data/Buff.h"
#include "data/BuffI2LocDynamicValue.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

BuffI2LocItem::BuffI2LocItem() = default;

BuffI2LocItem::BuffI2LocItem(std::string term, std::vector<Brasswick::Localization::I2LocParamValue> termParams,
                             std::vector<std::shared_ptr<BuffI2LocDynamicValue>> dynamicParams)
    : term(std::move(term)), termParams(std::move(termParams)), dynamicParams(std::move(dynamicParams))
{
}

BuffI2LocItem::~BuffI2LocItem() = default;

void BuffI2LocItem::Initialize(const std::any& linkedObject)
{
    // any_cast matches the stored pointer type exactly, so a pointer to a derived buff class must
    // be converted to Buff* first or the item ends up unbound.
    if (const auto* linked = std::any_cast<Buff*>(&linkedObject)) {
        buff = *linked;
    } else if (const auto* linkedConst = std::any_cast<const Buff*>(&linkedObject)) {
        buff = *linkedConst;
    } else {
        buff = nullptr;
    }
}

std::vector<Brasswick::Localization::I2LocParamValue> BuffI2LocItem::GetParams() const
{
    std::vector<Brasswick::Localization::I2LocParamValue> params = termParams;
    params.reserve(termParams.size() + dynamicParams.size());
    for (const auto& dynamic : dynamicParams) {
        // Each parameter that writes a value replaces the plural text, so the last writer decides
        // the plural form.
        if (dynamic) params.push_back(dynamic->GetDynamicParam(buff, valueUsedForPlural));
    }
    return params;
}

void BuffI2LocItem::Release(const Buff* gone)
{
    // The comparison keeps a binding that has since moved to another buff sharing this item.
    if (buff == gone) buff = nullptr;
}

void BuffI2LocItem::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("term", term);
    archive.Field("termParams", termParams);
    Saves::SaveChecks::Items(archive, "dynamicParams", dynamicParams);
}

} // namespace Cindral::Dungeon::Data
