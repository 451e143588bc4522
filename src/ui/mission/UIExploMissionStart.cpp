#include "ui/mission/UIExploMissionStart.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;

void UIExploMissionStart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerGameObject = fields.GetString("containerGameObject", containerGameObject);
    textMissionName = fields.GetString("textMissionName", textMissionName);
    textDeploymentIndex = fields.GetString("textDeploymentIndex", textDeploymentIndex);
}

void UIExploMissionStart::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "containerGameObject", containerGameObject);
    ChildPath::Check<Label>(fields, *GetGameObject(), "textMissionName", textMissionName, "label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "textDeploymentIndex", textDeploymentIndex, "label");
}

GameObject* UIExploMissionStart::Container() const
{
    GameObject* found = ChildPath::FindObject(*GetGameObject(), containerGameObject);
    return found ? found : GetGameObject();
}

void UIExploMissionStart::Hide()
{
    ++displays;
    Container()->SetActive(false);
}

void UIExploMissionStart::Display(const std::string& name, int nbDeployment)
{
    missionName = name;
    deploymentText = Boot::I2LocalizationManager::TranslateAndFormat(kTermDeployment, {nbDeployment});
    GetGameObject()->SetActive(true);
    Container()->SetActive(true);
    if (auto* label = ChildPath::Find<Label>(*GetGameObject(), textMissionName)) label->SetText(missionName);
    if (auto* label = ChildPath::Find<Label>(*GetGameObject(), textDeploymentIndex)) label->SetText(deploymentText);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundTitle);
    const int display = ++displays;
    Brasswick::Engine::ObjectRef<UIExploMissionStart> self(this);
    Brasswick::Utils::TimeManager::Delay(kShownSeconds + kFadeSeconds, [self, display] {
        UIExploMissionStart* alive = self.Get();
        if (alive && alive->displays == display) alive->Container()->SetActive(false);
    });
}

bool UIExploMissionStart::IsShown() const
{
    return Container()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
