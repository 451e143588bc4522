#include "framework/FrameworkTypes.h"

#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextSystemSetupper.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/GameSystems/Events/GameEventSystem.h"
#include "framework/Log/Console.h"
#include "framework/Utils/CursorManager.h"
#include "framework/Utils/DistinctAllCharacters.h"
#include "framework/Utils/EventSystemDebug.h"
#include "framework/Utils/LevelEditorContainer.h"
#include "framework/Utils/TimeManager.h"
#include "framework/camera/CameraContainer.h"
#include "framework/camera/CameraShake.h"
#include "framework/rendering/CameraFacingBillboard.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/Floor.h"
#include "framework/rendering/LineRendererSendScaleToShader.h"
#include "framework/rendering/RenderDepth.h"
#include "framework/rendering/ReplacementShader.h"
#include "framework/rendering/TestBuffer.h"
#include "framework/rendering/UINormalizeUvInUv3.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "scene/LightFollowMainCamera.h"

namespace Brasswick {

bool FrameworkTypes::RegisterAssets(Engine::ContentRegistry& registry)
{
    using namespace GameSystems;
    bool ok = registry.RegisterType<Contexts::GameContextSystem>("GameContextSystem");
    ok = registry.RegisterType<Contexts::GameContextNone>("GameContextNone") && ok;
    ok = registry.RegisterType<Contexts::GameContextTemporary>("GameContextTemporary") && ok;
    ok = registry.RegisterType<Events::GameEventSystem>("GameEventSystem") && ok;
    return ok;
}

bool FrameworkTypes::RegisterComponents(Engine::ComponentRegistry& registry)
{
    bool ok = registry.Register<GameSystems::Contexts::GameContextSystemSetupper>("GameContextSystemSetupper");
    ok = registry.Register<Log::Console>("Console") && ok;
    ok = registry.Register<Utils::CursorManager>("CursorManager") && ok;
    ok = registry.Register<Utils::DistinctAllCharacters>("DistinctAllCharacters") && ok;
    ok = registry.Register<Utils::EventSystemDebug>("EventSystemDebug") && ok;
    ok = registry.Register<Utils::LevelEditorContainer>("LevelEditorContainer") && ok;
    ok = registry.Register<Utils::TimeManager>("TimeManager") && ok;
    // The 3D view: camera rig, scene root and rendering components (and the rig's lights).
    ok = registry.Register<Camera::CameraContainer>("CameraContainer") && ok;
    ok = registry.Register<Camera::CameraShake>("CameraShake") && ok;
    ok = registry.Register<Rendering::Engine3D>("Engine3D") && ok;
    ok = registry.Register<Rendering::Floor>("Floor") && ok;
    ok = registry.Register<Rendering::CameraFacingBillboard>("CameraFacingBillboard") && ok;
    ok = registry.Register<Rendering::LineRendererSendScaleToShader>("LineRendererSendScaleToShader") && ok;
    ok = registry.Register<Rendering::ReplacementShader>("ReplacementShader") && ok;
    ok = registry.Register<Rendering::RenderDepth>("RenderDepth") && ok;
    ok = registry.Register<Rendering::UINormalizeUvInUv3>("UINormalizeUvInUv3") && ok;
    ok = registry.Register<Rendering::TestBuffer>("TestBuffer") && ok;
    ok = registry.Register<Cindral::Scene::LightFollowMainCamera>("LightFollowMainCamera") && ok;
    return ok;
}

} // namespace Brasswick
