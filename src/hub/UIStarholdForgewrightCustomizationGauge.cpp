#include "hub/UIStarholdForgewrightCustomizationGauge.h"

#include "platform/core/Application.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

GameObject* UIStarholdForgewrightCustomizationGauge::Container() const
{
    return container.empty() ? GetGameObject() : ChildPath::FindObject(*GetGameObject(), container);
}

void UIStarholdForgewrightCustomizationGauge::Populate(int value)
{
    GameObject* parent = Container();
    if (!parent) return;
    for (std::size_t index = parent->ChildCount(); index > 0; --index) {
        GameObject* child = parent->GetChild(index - 1);
        if (!child || child->IsDestroyPending()) continue;
        child->SetActive(false);
        GameObject::Destroy(child);
    }
    auto* app = Brasswick::Engine::Application::Current();
    if (!app || prCell.empty()) return;
    for (int cell = 0; cell < value; ++cell) app->Scenes().Instantiate(prCell, parent);
}

int UIStarholdForgewrightCustomizationGauge::CellCount() const
{
    const GameObject* parent = Container();
    if (!parent) return 0;
    int count = 0;
    for (std::size_t index = 0; index < parent->ChildCount(); ++index) {
        const GameObject* child = parent->GetChild(index);
        if (child && !child->IsDestroyPending()) ++count;
    }
    return count;
}

void UIStarholdForgewrightCustomizationGauge::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    container = fields.GetString("container", container);
    prCell = fields.GetString("prCell", prCell);
    if (!prCell.empty()) fields.RequireTemplate("prCell", prCell);
}

void UIStarholdForgewrightCustomizationGauge::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", container);
}

} // namespace Cindral::Hub
