/*
 * Empties and refills a row of slots whenever the component is enabled, using a template path and
 * a count that were checked when the scene fields were read.
 */
#include "hub/UIStarholdSlotContainer.h"

#include "platform/core/Application.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;

void UIStarholdSlotContainer::OnEnable()
{
    GameObject* object = GetGameObject();
    // Walks from the last child down, so a removal never shifts an index still to be visited.
    for (std::size_t i = object->ChildCount(); i-- > 0;) GameObject::Destroy(object->GetChild(i));
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Without a template the row stays empty, since the old children are already gone.
    if (!app || slotTemplate.empty()) return;
    for (int i = 0; i < slotNumber; ++i) {
        // A template that fails is logged by the instantiation; the others still come.
        app->Scenes().Instantiate(slotTemplate, object);
    }
}

void UIStarholdSlotContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    slotTemplate = fields.GetString("slotTemplate", slotTemplate);
    if (!slotTemplate.empty()) fields.RequireTemplate("slotTemplate", slotTemplate);
    slotNumber = fields.GetInt("slotNumber", slotNumber);
    if (slotNumber < 0) fields.Fail("slotNumber", "a count of slots cannot be negative");
}

} // namespace Cindral::Hub
