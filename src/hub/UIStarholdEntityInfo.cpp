#include "hub/UIStarholdEntityInfo.h"

#include "hub/ForgewrightData.h"
#include "hub/UIStarholdForgewrightSkillTreeResume.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdEntityInfo::Populate(std::shared_ptr<ForgewrightData> shown)
{
    record = std::move(shown);
    if (Brasswick::Engine::Label* label = Title()) label->SetText(record ? record->GetName() : std::string());
    if (UIStarholdForgewrightSkillTreeResume* resume = SkillTreeResume()) {
        resume->Populate(record);
        if (Brasswick::Engine::Label* hint = LabelLevelUpWarning()) {
            hint->SetAlpha(0.5f);
            hint->GetGameObject()->SetActive(!UIStarholdForgewrightSkillTreeResume::HasUnlockedSkills(record));
        }
    }
    GetGameObject()->SetActive(true);
}

void UIStarholdEntityInfo::Populate(std::shared_ptr<EntityData> shown)
{
    Populate(std::dynamic_pointer_cast<ForgewrightData>(std::move(shown)));
}

void UIStarholdEntityInfo::Hide()
{
    GetGameObject()->SetActive(false);
}

Brasswick::Engine::Label* UIStarholdEntityInfo::Title() const
{
    return title.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), title);
}

UIStarholdForgewrightSkillTreeResume* UIStarholdEntityInfo::SkillTreeResume() const
{
    return ChildPath::Find<UIStarholdForgewrightSkillTreeResume>(*GetGameObject(), skillTreeResume);
}

Brasswick::Engine::Label* UIStarholdEntityInfo::LabelLevelUpWarning() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), labelLevelUpWarning);
}

void UIStarholdEntityInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    title = fields.GetString("title", title);
    skillTreeResume = fields.GetString("skillTreeResume", skillTreeResume);
    labelLevelUpWarning = fields.GetString("labelLevelUpWarning", labelLevelUpWarning);
}

void UIStarholdEntityInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "title", title, "Label");
    ChildPath::Check<UIStarholdForgewrightSkillTreeResume>(fields, *GetGameObject(), "skillTreeResume", skillTreeResume,
                                                           "UIStarholdForgewrightSkillTreeResume");
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "labelLevelUpWarning", labelLevelUpWarning,
                                               "Label");
}

} // namespace Cindral::Hub
