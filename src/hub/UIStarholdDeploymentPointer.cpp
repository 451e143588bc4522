#include "hub/UIStarholdDeploymentPointer.h"

#include "hub/Deployment.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

void UIStarholdDeploymentPointer::Populate(std::shared_ptr<Deployment> run)
{
    deployment = std::move(run);
}

Brasswick::Engine::GameObject* UIStarholdDeploymentPointer::BtnGamepad() const
{
    if (btnGamepad.empty()) return GetGameObject();
    return Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), btnGamepad);
}

void UIStarholdDeploymentPointer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    btnGamepad = fields.GetString("btnGamepad", btnGamepad);
}

void UIStarholdDeploymentPointer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "btnGamepad", btnGamepad);
}

} // namespace Cindral::Hub
