/*
 * Shows one enemy kind as a portrait and brings up its name while the pointer is over it. Populate
 * stores the definition that the pointer handlers read later, so until then hovering shows
 * nothing. The gamepad button is a separate child whose components are bound to a context, or
 * removed, from outside. Child parts are looked up by path at each use, and a missing one is
 * skipped.
 */
#include "hub/UIStarholdMissionDetailVexilItem.h"

#include "entities/EntityControllableDataBase.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "framework/UI/Buttons/UiButton.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/UiButtonControllerHelperUpdate.h"
#include "ui/hud/HUDTextInfo.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

Dungeon::UI::HUDTextInfo* UIStarholdMissionDetailVexilItem::TextInfo() const
{
    return ChildPath::Find<Dungeon::UI::HUDTextInfo>(*GetGameObject(), hudTextInfo);
}

Brasswick::Engine::GameObject* UIStarholdMissionDetailVexilItem::GamepadButton() const
{
    return ChildPath::FindObject(*GetGameObject(), gamepadButton);
}

void UIStarholdMissionDetailVexilItem::Populate(std::shared_ptr<Dungeon::Entities::EntityControllableDataBase> data,
                                                Dungeon::Entities::EntityDataBase::TYPE kind)
{
    baseData = std::move(data);
    type = kind;
    // With null data the portrait keeps its former sprite and material.
    if (auto* image = ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), portrait); image && baseData) {
        image->SetSpriteByName(baseData->sprAvatar);
        image->SetMaterialName(baseData->matAvatar);
    }
    if (auto* shown = ChildPath::FindObject(*GetGameObject(), container)) shown->SetActive(true);
    // Hides the name line, so an item filled again under the pointer does not go on showing the
    // former kind's name.
    if (auto* info = TextInfo()) info->ForceHide();
}

void UIStarholdMissionDetailVexilItem::SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context)
{
    Brasswick::Engine::GameObject* button = GamepadButton();
    // The constraint is optional: without the button or the component the context is dropped and
    // not kept for later.
    if (auto* constraint = button ? button->GetComponent<Brasswick::UI::UiButtonConstraintContext>() : nullptr) {
        constraint->SetGameContext(context);
    }
}

void UIStarholdMissionDetailVexilItem::RemoveControllerHelperNavigateAction()
{
    Brasswick::Engine::GameObject* button = GamepadButton();
    if (auto* hook = button ? button->GetComponent<Dungeon::UI::UiButtonControllerHelperUpdate>() : nullptr) {
        // Destroys only the hook component and leaves the button in place. Nothing here puts it
        // back, so an item that needs the hook again has to be made anew from its template.
        Brasswick::Engine::GameObject::Destroy(hook);
    }
}

void UIStarholdMissionDetailVexilItem::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    Dungeon::UI::HUDTextInfo* info = TextInfo();
    if (!baseData || !info) return;
    // The name is translated at each hover, so it follows the definition stored last.
    info->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(baseData->unitName), {1.0f, 1.0f, 1.0f, 1.0f});
    info->ShowLine1(-1.0f);
}

void UIStarholdMissionDetailVexilItem::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    // Hides without looking at baseData, so the line goes away even if the data was cleared while
    // it was showing.
    if (auto* info = TextInfo()) info->ForceHide();
}

void UIStarholdMissionDetailVexilItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    portrait = fields.GetString("portrait", portrait);
    container = fields.GetString("container", container);
    hudTextInfo = fields.GetString("hudTextInfo", hudTextInfo);
    gamepadButton = fields.GetString("gamepadButton", gamepadButton);
}

void UIStarholdMissionDetailVexilItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "portrait", portrait, "Image");
    ChildPath::CheckObject(fields, *GetGameObject(), "container", container);
    ChildPath::Check<Dungeon::UI::HUDTextInfo>(fields, *GetGameObject(), "hudTextInfo", hudTextInfo, "HUDTextInfo");
    // Only the UiButton is checked here. The context constraint and the legend hook sit on the
    // same object, and the methods above do without them when they are absent.
    ChildPath::Check<Brasswick::UI::UiButton>(fields, *GetGameObject(), "gamepadButton", gamepadButton, "UiButton");
}

} // namespace Cindral::Hub
