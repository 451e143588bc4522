#include "ui/mission/UIVexilAwakening.h"

#include "framework/input/InputManager.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonModifier.h"
#include "ui/input/InputContextUIVexilAwakening.h"
#include "ui/input/InputInterpreterUIVexilAwakening.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIVexilAwakening::LoadFields(const FieldReader& fields)
{
    txtDescription = fields.GetString("txtDescription", txtDescription);
}

void UIVexilAwakening::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtDescription", txtDescription, "label");
}

void UIVexilAwakening::Initialize()
{
    Hide();
}

void UIVexilAwakening::Hide()
{
    GetGameObject()->SetActive(false);
}

bool UIVexilAwakening::IsShown() const
{
    return GetGameObject()->ActiveSelf();
}

void UIVexilAwakening::Show(const std::shared_ptr<Exploration::DungeonModifier>& modifier)
{
    shownText = modifier ? LocalizationManager::Translate(modifier->description) : std::string();
    if (Label* label = ChildPath::Find<Label>(*GetGameObject(), txtDescription)) {
        label->SetText(shownText);
    } else {
        Log::Warning("[UIVexilAwakening] '" + GetGameObject()->Name() + "': no txtDescription label at \"" +
                     txtDescription + "\"; the modifier is not shown");
    }
    GetGameObject()->SetActive(true);
}

void UIVexilAwakening::Continue()
{
    if (!IsShown()) return;
    auto* context = Brasswick::Input::InputManager::Get<InputContextUIVexilAwakening>();
    auto* input = context ? context->Get<InputInterpreterUIVexilAwakening>() : nullptr;
    if (input) input->OnContinueTriggered.Invoke();
}

void UIVexilAwakening::OnPointerClick(PointerEventData& /*eventData*/)
{
    Continue();
}

} // namespace Cindral::Dungeon::UI
