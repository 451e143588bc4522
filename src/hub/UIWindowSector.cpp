#include "hub/UIWindowSector.h"

#include "entities/SectorConfig.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Button.h"

#include <utility>

namespace Cindral::Hub {

void UIWindowSector::Setup(Callback validate)
{
    onValidate = std::move(validate);
    if (!validatePath.empty()) Bind(Part<Brasswick::Engine::Button>(validatePath), [this] { BtnValidate(); });
}

void UIWindowSector::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    validatePath = fields.GetString("validate", validatePath);
}

void UIWindowSector::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIWindow::CheckFieldPaths(fields);
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Button>(fields, *GetGameObject(), "validate", validatePath,
                                                                   "Button");
}

void UIWindowSector::SetupSector(std::shared_ptr<Dungeon::Entities::SectorConfig> value) { sector = std::move(value); }

void UIWindowSector::BtnValidate()
{
    if (onValidate) onValidate();
}

} // namespace Cindral::Hub
