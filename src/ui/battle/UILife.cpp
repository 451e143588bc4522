/*
 * Writes a life value to a label and a bar, each looked up by child path at every call and skipped
 * when it is not found.
 */
#include "ui/battle/UILife.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;
using Brasswick::Engine::RectTransform;

void UILife::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtLife = fields.GetString("txtLife", txtLife);
    gauge = fields.GetString("gauge", gauge);
}

void UILife::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtLife", txtLife, "label");
    ChildPath::Check<RectTransform>(fields, *GetGameObject(), "gauge", gauge, "RectTransform");
}

Label* UILife::TxtLife() const { return ChildPath::Find<Label>(*GetGameObject(), txtLife); }
RectTransform* UILife::Gauge() const { return ChildPath::Find<RectTransform>(*GetGameObject(), gauge); }

void UILife::SetValue(int value, int max)
{
    // Tested once for both parts, since a maximum of 0 would otherwise divide by zero below.
    const bool none = max == 0;
    if (Label* text = TxtLife()) {
        text->SetText(Boot::I2LocalizationManager::TranslateAndFormat(TERM, {none ? 0 : value, none ? 0 : max}));
    }
    if (RectTransform* bar = Gauge()) {
        // 30 of 120 scales the bar to 0.25. 150 of 120 is held at 1.0, while the text is still
        // given 150, because only the bar's share is clamped.
        const float share = none ? 1.0f : std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f);
        bar->GetGameObject()->GetTransform().SetLocalScale({share, 1.0f, 1.0f});
    }
}

} // namespace Cindral::Dungeon::UI
