/*
 * Shows one skill by finding its two widgets by path on each call, so a widget missing from the
 * scene skips its own half and leaves the other working.
 */
#include "hub/UIStarholdSkillInfo.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourDescription.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/mission/UISkillButton.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

Dungeon::UI::UISkillButton* UIStarholdSkillInfo::Icon() const
{
    return ChildPath::Find<Dungeon::UI::UISkillButton>(*GetGameObject(), icon);
}

Brasswick::Engine::Label* UIStarholdSkillInfo::Text() const { return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), text); }

void UIStarholdSkillInfo::Populate(Dungeon::Data::ISkill* skill)
{
    if (Dungeon::UI::UISkillButton* face = Icon()) face->Setup(skill);
    // Starts empty, so a null skill, or one without a SkillBehaviourDescription, clears the text
    // left by the skill before it.
    std::string lines;
    if (const auto description = skill ? skill->Get<Dungeon::Data::SkillBehaviourDescription>() : nullptr) {
        for (const auto& line : description->GetDescription()) {
            // A null entry still adds its line break and so keeps its place: "A", null, "B" give
            // "A\n\nB\n" when the translations equal the entries.
            if (line) lines += Brasswick::Localization::ILocalizableExtensions::Translate(*line);
            lines += "\n";
        }
    }
    if (Brasswick::Engine::Label* label = Text()) label->SetLocalizedText(lines);
}

void UIStarholdSkillInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    icon = fields.GetString("icon", icon);
    text = fields.GetString("text", text);
}

void UIStarholdSkillInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Dungeon::UI::UISkillButton>(fields, *GetGameObject(), "icon", icon, "UISkillButton");
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "text", text, "Label");
}

} // namespace Cindral::Hub
