/*
 * Builds the parameter list for one line of effect text. Initialize sets the canticle the dynamic
 * parameters read from, so it has to run before GetParams; without it they are given a null
 * canticle. GetParams also updates the plural text, so ValueUseForPlural reflects the canticle's
 * numbers only after that call.
 */
#include "hub/CanticleI2LocItem.h"

#include "hub/Canticle.h"
#include "hub/CanticleI2LocDynamicValue.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Hub {

CanticleI2LocItem::CanticleI2LocItem() = default;

CanticleI2LocItem::CanticleI2LocItem(std::string term,
                                     std::optional<std::vector<Brasswick::Localization::I2LocParamValue>> termParams,
                                     std::optional<std::vector<std::shared_ptr<CanticleI2LocDynamicValue>>> dynamicParams)
    : term(std::move(term)), termParams(std::move(termParams)), dynamicParams(std::move(dynamicParams))
{
}

CanticleI2LocItem::~CanticleI2LocItem() = default;

void CanticleI2LocItem::Initialize(const std::any& linkedObject)
{
    // any_cast matches the exact stored type, so Canticle* and const Canticle* each need their own
    // test.
    if (const auto* linked = std::any_cast<Canticle*>(&linkedObject)) {
        canticle = *linked;
    } else if (const auto* linkedConst = std::any_cast<const Canticle*>(&linkedObject)) {
        canticle = *linkedConst;
    } else {
        canticle = nullptr;
    }
}

std::vector<Brasswick::Localization::I2LocParamValue> CanticleI2LocItem::GetParams() const
{
    std::vector<Brasswick::Localization::I2LocParamValue> params;
    if (termParams) params = *termParams;
    if (!dynamicParams) return params;
    params.reserve(params.size() + dynamicParams->size());
    for (const auto& dynamic : *dynamicParams) {
        // Null entries are skipped. The calls share valueUsedForPlural, so the last parameter that
        // writes a value decides the plural form.
        if (dynamic) params.push_back(dynamic->GetDynamicParam(canticle, valueUsedForPlural));
    }
    return params;
}

void CanticleI2LocItem::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("term", term);
    archive.Field("termParams", termParams);
    Saves::SaveChecks::Items(archive, "dynamicParams", dynamicParams);
    archive.Field("valueUsedForPlural", valueUsedForPlural);
}

} // namespace Cindral::Hub
