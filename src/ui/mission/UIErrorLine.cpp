#include "ui/mission/UIErrorLine.h"

#include "framework/Utils/TimeManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void UIErrorLine::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtError = fields.GetString("txtError", txtError);
}

void UIErrorLine::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtError", txtError, "label");
}

Label* UIErrorLine::TextLabel() const
{
    return txtError.empty() ? GetGameObject()->GetComponent<Label>() : ChildPath::Find<Label>(*GetGameObject(), txtError);
}

void UIErrorLine::Hide()
{
    ++shows;
    GetGameObject()->SetActive(false);
}

void UIErrorLine::Show(const std::string& value, float seconds)
{
    text = value;
    duration = seconds;
    GetGameObject()->SetActive(true);
    if (Label* label = TextLabel()) label->SetText(text);
    const int show = ++shows;
    if (seconds < 0.0f && HoldsWhenNegative()) return;
    const float hideAfter = kPopSeconds + std::max(0.0f, seconds) + kPopSeconds;
    Brasswick::Engine::ObjectRef<UIErrorLine> self(this);
    Brasswick::Utils::TimeManager::Delay(hideAfter, [self, show] {
        UIErrorLine* alive = self.Get();
        if (alive && alive->shows == show) alive->GetGameObject()->SetActive(false);
    });
}

bool UIErrorLine::IsShown() const
{
    return GetGameObject()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
