/*
 * Holds the settings a platform is placed with and applies them to the platform made for it.
 * LoadFields reads and checks the settings; SetupPlatform then attaches the platform, moves the
 * placed children into its container and passes the settings on.
 */
#include "entities/PlatformDataMb.h"

#include "entities/Platform.h"
#include "framework/Triggers/ISetupable.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <nlohmann/json.hpp>

namespace Cindral::Dungeon::Entities {

void PlatformDataMb::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    auto found = fields.Json().find("autoExecuteAtFullTurns");
    if (found != fields.Json().end()) {
        if (!found->is_array()) fields.Fail("autoExecuteAtFullTurns", "expected a list of whole numbers");
        // A list in the scene replaces the current one entirely; a missing field leaves it as it
        // is.
        autoExecuteAtFullTurns.clear();
        for (const auto& value : *found) {
            if (!value.is_number_integer()) fields.Fail("autoExecuteAtFullTurns", "expected a list of whole numbers");
            autoExecuteAtFullTurns.push_back(value.get<int>());
        }
    }
    autoExecuteWhenEnterRoom = fields.GetBool("autoExecuteWhenEnterRoom", autoExecuteWhenEnterRoom);
}

void PlatformDataMb::SetupPlatform(Platform& platform)
{
    platform.GetTransform()->SetParent(GetTransform());
    if (Brasswick::Engine::GameObject* container = platform.GetNodeContainer()) {
        for (auto* setupable : GetGameObject()->GetComponentsInChildren<Brasswick::Triggers::ISetupable>(false)) {
            Brasswick::Engine::GameObject* carried = setupable->GetSceneObject();
            // The container lies below this object by now, so moving this object into it would
            // make a loop in the hierarchy.
            if (carried == GetGameObject()) continue;
            carried->SetParent(container);
        }
    }
    platform.Setup(autoExecuteAtFullTurns, autoExecuteWhenEnterRoom);
}

} // namespace Cindral::Dungeon::Entities
