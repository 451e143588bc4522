#include "ui/battle/UIObjectiveStart.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

void UIObjectiveStart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerGameObject = fields.GetString("containerGameObject", containerGameObject);
    textObjectiveName = fields.GetString("textObjectiveName", textObjectiveName);
}

void UIObjectiveStart::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "containerGameObject", containerGameObject);
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "textObjectiveName", textObjectiveName, "label");
}

GameObject* UIObjectiveStart::Container() const
{
    GameObject* found = ChildPath::FindObject(*GetGameObject(), containerGameObject);
    return found ? found : GetGameObject();
}

void UIObjectiveStart::Hide()
{
    ++displays;
    Container()->SetActive(false);
}

void UIObjectiveStart::Display(const std::string& value, float seconds)
{
    name = value;
    duration = seconds;
    GetGameObject()->SetActive(true);
    Container()->SetActive(true);
    if (auto* label = ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), textObjectiveName)) label->SetText(name);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundTitle);
    const int display = ++displays;
    Brasswick::Engine::ObjectRef<UIObjectiveStart> self(this);
    Brasswick::Utils::TimeManager::Delay(std::max(0.0f, seconds) + kFadeSeconds, [self, display] {
        UIObjectiveStart* alive = self.Get();
        if (alive && alive->displays == display) alive->Container()->SetActive(false);
    });
}

bool UIObjectiveStart::IsShown() const
{
    return Container()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
