#include "boot/OpenScene.h"

#include "config/AssetBundleHelper.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Boot {

void OpenScene::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    sceneName = fields.GetString("sceneName", sceneName);
}

void OpenScene::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    if (sceneName.empty()) {
        std::string message = "[OpenScene] '";
        message += GetGameObject()->Name();
        message += "' names no scene; nothing is opened";
        Brasswick::Engine::Log::Warning(message);
        return;
    }
    // A scene that cannot be loaded is reported by the scene manager, naming the file.
    AssetBundleHelper::LoadScene(sceneName);
}

} // namespace Cindral::Boot
