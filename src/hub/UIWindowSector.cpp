#include "hub/UIWindowSector.h"

#include "entities/SectorConfig.h"

#include <utility>

namespace Cindral::Hub {

void UIWindowSector::Setup(Callback validate) { onValidate = std::move(validate); }

void UIWindowSector::SetupSector(std::shared_ptr<Dungeon::Entities::SectorConfig> value) { sector = std::move(value); }

void UIWindowSector::BtnValidate()
{
    if (onValidate) onValidate();
}

} // namespace Cindral::Hub
