#pragma once

// The node HUD a unit or map object built by hand in a test carries, as the shipped units do:
// the floating text panel and the unit marks as world elements, and the interface HUD (life bar,
// buffs) that the battle's HUD layer anchors once there is one.

#include "entities/Node.h"
#include "entities/NodeHUDBattle.h"
#include "platform/core/Application.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace UnitNodeHud {

// The world elements every shipped unit template lists.
inline const std::vector<std::string>& Elements()
{
    static const std::vector<std::string> elements{
        "HUD/ElementTextInfo", "HUD/Hoverable",  "HUD/Selectable",    "HUD/Warning", "HUD/Opportunity",
        "HUD/TacticalPointBar", "HUD/AimTarget", "HUD/FOVDistance", "HUD/Reanimate", "HUD/TacticalPointGain"};
    return elements;
}

// For a test whose application reads a content folder of its own: copies the shipped content
// the node HUD is made of (the templates of the world elements and of the interface HUD, the
// marks' models, materials and shaders) into that folder, and has the application read its shader
// table again.
inline void CopyContent(Brasswick::Engine::Application& app, const std::filesystem::path& contentFolder)
{
    namespace fs = std::filesystem;
    for (const char* folder : {"templates/HUD", "templates/UI/Battle", "models/HUD", "materials/HUD", "shaders"}) {
        const fs::path into = contentFolder / folder;
        fs::create_directories(into);
        fs::copy(SceneTests::ContentDir() / folder, into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    app.Render().Content().Shaders().Load(contentFolder);
}

// Gives the object its node HUD, made and initialised at once, and hands it to the object's node.
inline Cindral::Dungeon::Entities::NodeHUDBattle* Give(Brasswick::Engine::GameObject& object)
{
    auto* hud = object.AddComponent<Cindral::Dungeon::Entities::NodeHUDBattle>();
    hud->templateHudInUi = "UI/Battle/UnitHud";
    hud->huds = Elements();
    hud->Prepare();
    hud->Initialize();
    if (auto* node = object.GetComponent<Cindral::Dungeon::Entities::Node>()) node->SetHud(hud);
    return hud;
}

} // namespace UnitNodeHud
