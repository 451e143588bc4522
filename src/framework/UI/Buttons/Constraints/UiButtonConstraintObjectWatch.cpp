/*
 * Compares the object's own active flag with the wanted one through a cache that IsValid and
 * Update share. IsValid fills it only when empty; Update polls the object and replaces it.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintObjectWatch.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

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
    gameObject.path = fields.GetString("gameObject", gameObject.path);
}

Engine::GameObject* UiButtonConstraintObjectWatch::Watched()
{
    return gameObject.AtPath(*this, typeName, "gameObject");
}

void UiButtonConstraintObjectWatch::Update()
{
    const Engine::GameObject* watched = Watched();
    if (!watched) return;
    const bool own = watched->ActiveSelf();
    if (isActive && *isActive == own) return;
    // Stored before the refresh, since IsValid answers from this cache and would otherwise still
    // give the old flag.
    isActive = own;
    RefreshButtonState();
}

void UiButtonConstraintObjectWatch::OnDisable() { isActive.reset(); }

} // namespace Brasswick::UI
