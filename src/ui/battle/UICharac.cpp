/*
 * Fills one label and value pair and feeds the shared cursor tooltip on hover. The texts go
 * straight to the child labels and are not stored, while the description lines are kept here until
 * the pointer enters.
 */
#include "ui/battle/UICharac.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/util/Color.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIMouseInfo.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void UICharac::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtLabel = fields.GetString("txtLabel", txtLabel);
    txtValue = fields.GetString("txtValue", txtValue);
}

void UICharac::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtLabel", txtLabel, "label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtValue", txtValue, "label");
}

// Looked up afresh at each call and possibly null, so a line with only one of its two labels still
// works.
Label* UICharac::TxtLabel() const { return ChildPath::Find<Label>(*GetGameObject(), txtLabel); }
Label* UICharac::TxtValue() const { return ChildPath::Find<Label>(*GetGameObject(), txtValue); }

void UICharac::Initialize() { SetValue({}, {}); }

void UICharac::SetValue(const std::string& label, const std::string& value)
{
    if (Label* text = TxtLabel()) text->SetText(label);
    if (Label* text = TxtValue()) text->SetText(value);
}

// Copies the lines to the tooltip in list order before showing it. The list is kept, so each hover
// adds the same lines again, and an empty list still calls Show.
void UICharac::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    UIMouseInfo* info = UIManager::GetUI<UIMouseInfo>();
    if (!info) return;
    for (const std::string& line : descriptions) info->AddLine(line, Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    info->Show();
}

void UICharac::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // The tooltip is fetched again, not remembered from the enter, as it may be absent by now.
    if (UIMouseInfo* info = UIManager::GetUI<UIMouseInfo>()) info->Hide();
}

} // namespace Cindral::Dungeon::UI
