#include "ui/hud/HUDFOVDistance.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDRequiredPart.h"

#include <algorithm>
#include <cstdio>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDFOVDistance::LoadFields(const FieldReader& fields)
{
    txtDistancePath = fields.GetString("txtDistance", txtDistancePath);
    imgOutOfViewPath = fields.GetString("imgOutOfView", imgOutOfViewPath);
    skillIconsPath = fields.GetString("skillIcons", skillIconsPath);
}

void HUDFOVDistance::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    RequirePart<Label>(fields, owner, "txtDistance", txtDistancePath, "label");
    RequireObject(fields, owner, "imgOutOfView", imgOutOfViewPath);
    RequireObject(fields, owner, "skillIcons", skillIconsPath);
}

void HUDFOVDistance::Awake() { Find(); }

void HUDFOVDistance::Find()
{
    const GameObject& owner = *GetGameObject();
    if (!txtDistance) txtDistance = ChildPath::Find<Label>(owner, txtDistancePath);
    if (!imgOutOfView) imgOutOfView = ChildPath::FindObject(owner, imgOutOfViewPath);
    if (!skillIcons) skillIcons = ChildPath::FindObject(owner, skillIconsPath);
}

void HUDFOVDistance::Show(float distance, bool inFov, const std::vector<Data::ISkill*>& skills)
{
    Find();
    GetGameObject()->SetActive(true);
    if (GameObject* mark = imgOutOfView.Get()) mark->SetActive(!inFov);
    if (Label* label = txtDistance.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(distance));
        label->SetText(text);
    }
    shownSkills.clear();
    for (Data::ISkill* skill : skills) {
        if (skill && static_cast<int>(shownSkills.size()) < MAX_SKILLS) shownSkills.push_back(skill);
    }
    if (GameObject* slots = skillIcons.Get()) {
        for (std::size_t i = 0; i < slots->ChildCount(); ++i) {
            if (GameObject* slot = slots->GetChild(i)) slot->SetActive(i < shownSkills.size());
        }
    }
}

void HUDFOVDistance::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
