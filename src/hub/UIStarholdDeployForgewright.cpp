/*
 * Shows one commander and turns a click into a request to add or remove it. Setup fills the images
 * from the record and leaves the border in its disabled look; Select and Unselect later switch the
 * border. A click only calls back: whether the commander is deployed is asked of the window, not
 * stored here.
 */
#include "hub/UIStarholdDeployForgewright.h"

#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

constexpr const char* kNakedTerm = "UI/DeployNakedConfirm";

} // namespace

Image* UIStarholdDeployForgewright::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), portrait); }
Image* UIStarholdDeployForgewright::Border() const { return ChildPath::Find<Image>(*GetGameObject(), border); }
Image* UIStarholdDeployForgewright::WarningConsole() const
{
    return ChildPath::Find<Image>(*GetGameObject(), warningConsole);
}
Image* UIStarholdDeployForgewright::Locker() const { return ChildPath::Find<Image>(*GetGameObject(), locker); }
Brasswick::Engine::GameObject* UIStarholdDeployForgewright::BtnGamepad() const
{
    return ChildPath::FindObject(*GetGameObject(), btnGamepad);
}

void UIStarholdDeployForgewright::Setup(std::shared_ptr<ForgewrightData> record)
{
    data = std::move(record);
    if (Image* shown = Locker()) shown->GetGameObject()->SetActive(false);
    Image* frame = Border();
    // Has to be read before the border is swapped below, as Select puts this sprite back. It
    // relies on the border still showing its authored sprite when Setup runs.
    if (frame) normalBorder = frame->SpriteName();
    const bool naked = data && data->IsNaked();
    const std::shared_ptr<ForgewrightInfo> info = data ? data->GetInfo() : nullptr;
    // Without a record or its info the portrait keeps the sprite it had.
    if (Image* image = Portrait(); image && info) {
        image->SetSpriteByName(naked ? info->avatarDisabled : info->avatarEnabled);
        image->SetMaterialName(naked ? std::string() : info->matAvatar);
    }
    // A new portrait starts out looking unselected; the owner calls Select for one that is in the
    // squad.
    if (frame) frame->SetSpriteByName(disabledBorder);
    if (Image* warning = WarningConsole()) warning->GetGameObject()->SetActive(naked);
}

void UIStarholdDeployForgewright::SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context)
{
    Brasswick::Engine::GameObject* button = BtnGamepad();
    if (auto* constraint = button ? button->GetComponent<Brasswick::UI::UiButtonConstraintContext>() : nullptr) {
        constraint->SetGameContext(context);
    }
}

bool UIStarholdDeployForgewright::IsDeployed() const
{
    // Asks the window's squad each time, so there is no local flag to keep in step. A portrait
    // with no window or no record counts as not deployed.
    return window && data && window->HasForgewright(data);
}

void UIStarholdDeployForgewright::Select()
{
    if (Image* image = Portrait()) image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (Image* frame = Border()) frame->SetSpriteByName(normalBorder);
}

void UIStarholdDeployForgewright::Unselect()
{
    // Only the border changes back; the white tint set by Select stays on the portrait.
    if (Image* frame = Border()) frame->SetSpriteByName(disabledBorder);
}

void UIStarholdDeployForgewright::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    // The base button handles the click first, even when there is no record and nothing else
    // follows.
    UIStateButton::OnPointerClick(eventData);
    if (!data) return;
    // Tested before the toggle, so a naked commander reaches neither callback and plays no sound;
    // the window is told the reason instead.
    if (data->IsNaked()) {
        if (window) window->DeployForbidden(kNakedTerm);
        return;
    }
    // Deployed commanders go to onUnselected and others to onSelected. Neither branch touches the
    // border, which is left to whoever handles the callback.
    if (IsDeployed()) {
        if (onUnselected) onUnselected(data);
    } else if (onSelected) {
        onSelected(this, data);
    }
    // Played for adding and removing alike, even when no callback is set.
    if (const std::shared_ptr<ForgewrightInfo> info = data->GetInfo()) {
        Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), info->sfxSelectionHub);
    }
}

void UIStarholdDeployForgewright::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    portrait = fields.GetString("portrait", portrait);
    border = fields.GetString("border", border);
    warningConsole = fields.GetString("warningConsole", warningConsole);
    locker = fields.GetString("locker", locker);
    disabledBorder = fields.GetString("disabledBorder", disabledBorder);
    btnGamepad = fields.GetString("btnGamepad", btnGamepad);
}

void UIStarholdDeployForgewright::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "portrait", portrait, "Image");
    ChildPath::Check<Image>(fields, owner, "border", border, "Image");
    ChildPath::Check<Image>(fields, owner, "warningConsole", warningConsole, "Image");
    ChildPath::Check<Image>(fields, owner, "locker", locker, "Image");
    ChildPath::CheckObject(fields, owner, "btnGamepad", btnGamepad);
}

void UIStarholdDeployForgewright::OnPointerEnter(Brasswick::Engine::PointerEventData& eventData)
{
    UIStateButton::OnPointerEnter(eventData);
    // The record may be null here, as an empty portrait also reports the pointer.
    if (onPointerEnter) onPointerEnter(data);
}

} // namespace Cindral::Hub
