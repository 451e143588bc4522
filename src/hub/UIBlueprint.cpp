#include "hub/UIBlueprint.h"

#include "hub/Blueprint.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIObjectPath.h"

#include <utility>

namespace Cindral::Hub {

void UIBlueprint::Initialize(std::shared_ptr<Hub::Blueprint> blueprint)
{
    Blueprint = std::move(blueprint);
}

Brasswick::Engine::Scrollbar* UIBlueprint::Scrollbar() const
{
    if (scrollbar.empty()) return nullptr;
    Brasswick::Engine::GameObject* found = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), scrollbar);
    return found ? found->GetComponent<Brasswick::Engine::Scrollbar>() : nullptr;
}

void UIBlueprint::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Blueprint = fields.GetAsset<Hub::Blueprint>("Blueprint");
    forceUnlock = fields.GetBool("forceUnlock", forceUnlock);
    scrollbar = fields.GetString("scrollbar", scrollbar);
}

} // namespace Cindral::Hub
