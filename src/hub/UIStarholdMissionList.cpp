#include "hub/UIStarholdMissionList.h"

#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/UIStarholdMissionButton.h"
#include "hub/UIStarholdPart.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/RectTransform.h"
#include "saves/GameConfig.h"

#include <glm/gtc/quaternion.hpp>

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;

GameObject* UIStarholdMissionList::Container() const
{
    return container.empty() ? GetGameObject() : Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), container);
}

void UIStarholdMissionList::OnEnable()
{
    UIStarholdMissionButton::OnStarholdMissionButtonClick.Add({this, &UIStarholdMissionList::OnMissionButtonClick});
}

void UIStarholdMissionList::OnDisable()
{
    UIStarholdMissionButton::OnStarholdMissionButtonClick.Remove({this, &UIStarholdMissionList::OnMissionButtonClick});
}

void UIStarholdMissionList::OnDestroy()
{
    UIStarholdMissionButton::OnStarholdMissionButtonClick.Remove({this, &UIStarholdMissionList::OnMissionButtonClick});
}

GameObject* UIStarholdMissionList::Row(const std::string& templatePath, int index) const
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    GameObject* parent = Container();
    GameObject* made = app && parent && !templatePath.empty() ? app->Scenes().Instantiate(templatePath, parent) : nullptr;
    if (!made) return nullptr;
    Brasswick::Engine::Transform& transform = made->GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>();
    if (!rect) return made;
    const float row = static_cast<float>(index);
    rect->SetAnchoredPosition({kRowStartX, -kRowHeight * row});
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> held(rect);
    Brasswick::Engine::Tweens::To<float>([held] { return held ? held.Get()->AnchoredPosition().x : 0.0f; },
                                         [held](const float& x) {
                                             if (auto* alive = held.Get()) {
                                                 alive->SetAnchoredPosition({x, alive->AnchoredPosition().y});
                                             }
                                         },
                                         -kRowIndent * row, kSlideSpeed)
        ->SetSpeedBased()
        .SetEase(Brasswick::Engine::Ease::OutSine)
        .SetTarget(&transform);
    return made;
}

void UIStarholdMissionList::Populate()
{
    if (UIStarholdPart* part = GetGameObject()->GetComponent<UIStarholdPart>()) part->Display();
    GameObject* parent = Container();
    if (!parent) return;
    for (UIStarholdMissionButton* entry : parent->GetComponentsInChildren<UIStarholdMissionButton>(true)) {
        GameObject::Destroy(entry->GetGameObject());
    }
    if (GameObject* previous = scanButton.Get()) GameObject::Destroy(previous);
    scanButton = nullptr;
    const std::shared_ptr<MissionConfig> config = Boot::GameConfig::GetMissionConfig();
    int index = 0;
    if (config) {
        for (const auto& mission : config->GetAllAvailableMissions()) {
            if (!mission || !mission->requiredMissions.empty()) continue;
            GameObject* made = Row(prMissionButton, index);
            auto* entry = made ? made->GetComponent<UIStarholdMissionButton>() : nullptr;
            if (!entry) {
                Brasswick::Engine::Log::Warning("[UIStarholdMissionList] '" + GetGameObject()->Name() + "': 'prMissionButton' '" +
                                                prMissionButton + "' gives no UIStarholdMissionButton");
                if (made) GameObject::Destroy(made);
                return;
            }
            entry->SetMission(mission);
            ++index;
        }
    }
    scanButton = Row(prScanButton, index);
}

void UIStarholdMissionList::OnMissionButtonClick(UIStarholdMissionButton* clicked)
{
    GameObject* parent = Container();
    if (!parent) return;
    for (UIStarholdMissionButton* entry : parent->GetComponentsInChildren<UIStarholdMissionButton>(true)) {
        entry->IsSelected = false;
        entry->SetStateNormal();
    }
    if (clicked) clicked->Select();
}

void UIStarholdMissionList::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    prMissionButton = fields.GetString("prMissionButton", prMissionButton);
    if (!prMissionButton.empty()) fields.RequireTemplate("prMissionButton", prMissionButton);
    prScanButton = fields.GetString("prScanButton", prScanButton);
    if (!prScanButton.empty()) fields.RequireTemplate("prScanButton", prScanButton);
    container = fields.GetString("container", container);
}

void UIStarholdMissionList::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "container", container);
}

} // namespace Cindral::Hub
