#include "framework/UI/Buttons/Constraints/UiButtonConstraintObjectWatch.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIObjectPath.h"

namespace Brasswick::UI {

bool UiButtonConstraintObjectWatch::IsValid()
{
    const Engine::GameObject* watched = Watched();
    if (!watched) return false;
    if (!isActive) isActive = watched->ActiveSelf();
    return *isActive == wantedActive;
}

void UiButtonConstraintObjectWatch::LoadFields(const Engine::FieldReader& fields)
{
    gameObjectPath = fields.GetString("gameObject", gameObjectPath);
    gameObjectResolved = false;
}

Engine::GameObject* UiButtonConstraintObjectWatch::Watched()
{
    if (!gameObjectResolved) {
        gameObjectResolved = true;
        if (!gameObject && !gameObjectPath.empty()) {
            gameObject = Engine::UIObjectPath::Find(*GetGameObject(), gameObjectPath);
            if (!gameObject) {
                Engine::Log::Error("[UiButtonConstraint] '" + GetGameObject()->Name() + "': no object at \"" +
                                   gameObjectPath + "\"; the constraint stays invalid");
            }
        }
    }
    return gameObject.Get();
}

void UiButtonConstraintObjectWatch::Update()
{
    const Engine::GameObject* watched = Watched();
    if (!watched) return;
    const bool own = watched->ActiveSelf();
    if (isActive && *isActive == own) return;
    isActive = own;
    RefreshButtonState();
}

void UiButtonConstraintObjectWatch::OnDisable() { isActive.reset(); }

} // namespace Brasswick::UI
