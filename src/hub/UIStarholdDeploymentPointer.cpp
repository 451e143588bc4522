/*
 * Answers the pointer entering and leaving a run's marker: it scales the icon, then asks the
 * campaign view above it in the scene to show or hide the run given to Populate. The icon and the
 * view are looked up again at every event rather than kept, and a missing one skips only its own
 * half of the effect. Populate has to come before the first enter, since the deployment is handed
 * on as it stands, null included.
 */
#include "hub/UIStarholdDeploymentPointer.h"

#include "hub/Deployment.h"
#include "hub/UIStarholdCampaign.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdDeploymentPointer::Populate(std::shared_ptr<Deployment> run)
{
    deployment = std::move(run);
}

Brasswick::Engine::GameObject* UIStarholdDeploymentPointer::BtnGamepad() const
{
    if (btnGamepad.empty()) return GetGameObject();
    return ChildPath::FindObject(*GetGameObject(), btnGamepad);
}

Brasswick::Engine::Image* UIStarholdDeploymentPointer::IconImage() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), iconImage);
}

UIStarholdCampaign* UIStarholdDeploymentPointer::Campaign() const
{
    return GetGameObject()->GetComponentInParent<UIStarholdCampaign>(true);
}

void UIStarholdDeploymentPointer::ScaleIcon(float scale) const
{
    // The scale is set outright, not multiplied, so entering twice still gives 1.1 and leaving
    // gives exactly 1.
    if (Brasswick::Engine::Image* icon = IconImage()) icon->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(scale));
}

void UIStarholdDeploymentPointer::OnPointerEnter(Brasswick::Engine::PointerEventData& eventData)
{
    ScaleIcon(kHoverScale);
    // The point passed is the pointer's at the moment of entering; later moves are not followed
    // from here.
    if (UIStarholdCampaign* campaign = Campaign()) campaign->ShowDeployment(deployment, eventData.position.x, eventData.position.y);
}

void UIStarholdDeploymentPointer::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    ScaleIcon(1.0f);
    if (UIStarholdCampaign* campaign = Campaign()) campaign->HideDeployment();
}

void UIStarholdDeploymentPointer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    iconImage = fields.GetString("iconImage", iconImage);
    btnGamepad = fields.GetString("btnGamepad", btnGamepad);
}

void UIStarholdDeploymentPointer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "iconImage", iconImage, "Image");
    ChildPath::CheckObject(fields, *GetGameObject(), "btnGamepad", btnGamepad);
}

} // namespace Cindral::Hub
