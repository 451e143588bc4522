/*
 * Starts the shared services of the game when the configuration scene wakes and manages three
 * widget pools. LoadFields creates the pools from scene fields, Initialize runs the base class's
 * start and then the services in a fixed order, and Clean empties the pools without destroying
 * them.
 */
#include "saves/ConfigLibrary.h"

#include "saves/GameConfig.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/ui/UIObjectPool.h"

#include <string>

namespace Brasswick::Libraries {

namespace {

std::unique_ptr<Engine::UIObjectPool> ReadPool(const Engine::FieldReader& fields, const char* name)
{
    // The fallback is empty, so a missing field and an empty one both end as a null pool.
    std::string templatePath = fields.GetString(name, {});
    if (templatePath.empty()) return nullptr;
    return std::make_unique<Engine::UIObjectPool>(std::move(templatePath));
}

} // namespace

ConfigLibrary::ConfigLibrary() = default;
ConfigLibrary::~ConfigLibrary() = default;

void ConfigLibrary::LoadFields(const Engine::FieldReader& fields)
{
    poolPrBtnSkill = ReadPool(fields, "poolPrBtnSkill");
    poolPrBuffInfo = ReadPool(fields, "poolPrBuffInfo");
    poolPrUiWeaponVessant = ReadPool(fields, "poolPrUiWeaponVessant");
}

void ConfigLibrary::Initialize()
{
    AssetLibrary::Initialize();
    if (Engine::Application* app = Engine::Application::Current()) {
        app->Tweens().Init(true);
        app->Tweens().SetCapacity(kTweenCapacity, kSequenceCapacity);
    } else {
        Engine::Log::Error("[ConfigLibrary] no application is running; the tweens are not started");
    }
    // DISABLE_LOG is true, so this passes false. The error about a missing application is logged
    // before this switch.
    Engine::Log::SetEnabled(!Cindral::Boot::GameConfig::DISABLE_LOG);
    Config::Log::Log::Initialize(std::make_shared<Config::Log::LogConfig>());
    GameSystems::Contexts::GameContextSystem::Load();
}

void ConfigLibrary::Clean()
{
    // Raw pointers are enough for the loop, as the fields keep ownership; null pools are skipped.
    for (Engine::UIObjectPool* pool : {poolPrBtnSkill.get(), poolPrBuffInfo.get(), poolPrUiWeaponVessant.get()}) {
        if (pool) pool->DespawnAll();
    }
}

} // namespace Brasswick::Libraries
