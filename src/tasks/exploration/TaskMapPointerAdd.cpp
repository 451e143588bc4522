/*
 * Builds a pointer object under the room's tile, ties it to its commander and registers it with
 * the map. Creation and the optional preview happen at once; the task then lets a frame pass
 * before it initializes the object, asks the map for a cell and adds the pointer there. Failures
 * before the wait are logged and leave no object behind, whereas a failed preview costs just the
 * figure. The final refresh runs once the add action has been issued.
 */
#include "tasks/exploration/TaskMapPointerAdd.h"

#include "blackbox/StandInText.h"
#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "framework/Libraries/ExplorationLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "tasks/battle/ActionMapPointerAdd.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskMapPointerRefresh.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "ui/NodeDungeonPointerPreview.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

using Brasswick::Engine::GameObject;

// The commander's figure under the pointer, in the exploration library's preview template.
void AddPreview(GameObject& pointer, Brasswick::Rendering::NodeRenderer3D& renderer)
{
    auto* app = Brasswick::Engine::Application::Current();
    const auto* library = Brasswick::Libraries::ExplorationLibrary::Instance();
    // Parented to the pointer, so the local transform set below is relative to it. A missing
    // application, library or template name gives null and ends in the warning.
    GameObject* object = (app && library && !library->hudForgewrightPreview.empty())
                             ? app->Scenes().Instantiate(library->hudForgewrightPreview, &pointer)
                             : nullptr;
    auto* preview = object ? object->GetComponent<UI::NodeDungeonPointerPreview>() : nullptr;
    if (!preview) {
        Brasswick::Engine::Log::Warning("[TaskMapPointerAdd] the exploration library's hudForgewrightPreview makes no "
                                        "NodeDungeonPointerPreview; the pointer shows no figure");
        // The template may produce an object that lacks the component; it is destroyed so that no
        // stray child stays under the pointer.
        if (object) GameObject::Destroy(object);
        return;
    }
    auto& transform = object->GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(TaskMapPointerAdd::kPreviewScale));
    const auto models = renderer.GetModels();
    // The first model stands for the commander; a renderer without models passes null.
    preview->Show(models.empty() ? nullptr : models.front(), library->hudForgewrightPreviewMaterial);
}

} // namespace

Brasswick::Engine::Routine TaskMapPointerAdd::Execute()
{
    // The name serves the warnings alone. dynamic_cast gives null for a null commander or one that
    // is not playable, and the text becomes "(none)".
    const auto* playable = dynamic_cast<const Entities::INodePlayable*>(nodeControllable);
    const std::string name = playable ? playable->GetName() : std::string("(none)");
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapPointerAdd] no map; no pointer for " + name);
        co_return;
    }
    RoomTile* room = item->GetRoom(roomPosition.x, roomPosition.y);
    if (!room || !nodeControllable) {
        // When both are missing, the message names the room tile.
        Brasswick::Engine::Log::Warning(std::string("[TaskMapPointerAdd] no ") + (room ? "commander" : "room tile") +
                                        " at (" + Blackbox::StandInText::Number(roomPosition.x) + ", " +
                                        Blackbox::StandInText::Number(roomPosition.y) + "); no pointer is made");
        co_return;
    }
    auto* app = Brasswick::Engine::Application::Current();
    // The room's object becomes the parent, which ties the pointer to that tile.
    GameObject* object = (app && !pointer.empty()) ? app->Scenes().Instantiate(pointer, room->GetGameObject()) : nullptr;
    auto* node = object ? object->GetComponent<NodeDungeonPointer>() : nullptr;
    if (!node) {
        Brasswick::Engine::Log::Warning("[TaskMapPointerAdd] the pointer template '" + pointer +
                                        "' (UIDungeonLibrary prefabPointerCindral) makes no NodeDungeonPointer; no pointer for " +
                                        name);
        // An object without the NodeDungeonPointer component is removed again instead of staying
        // in the room.
        if (object) GameObject::Destroy(object);
        co_return;
    }
    // Set before the wait and the initialization, so the commander is already known when they run.
    node->nodeControllable = nodeControllable;
    if (Brasswick::Rendering::NodeRenderer3D* renderer = nodeControllable->GetNodeRenderer()) AddPreview(*object, *renderer);

    // The pointer or its room may be gone after the frame.
    const Brasswick::Engine::ObjectRef<NodeDungeonPointer> kept(node);
    const Brasswick::Engine::ObjectRef<RoomTile> keptRoom(room);
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    // Past the wait, the raw node, object and room are used only if both references still resolve.
    // Otherwise the task ends quietly and GetPointer stays null.
    if (!kept.Get() || !keptRoom.Get()) co_return;
    co_yield Execute(std::make_shared<TaskObjectInitialize>(object));

    glm::vec3 world(0.0f);
    // Returns the grid cell and fills world with the matching position; the action takes both.
    const glm::vec2 cell = item->GetGridPositionForPointer(*room, world, 0.0f);
    AddAction(std::make_shared<Battle::Actions::ActionMapPointerAdd>(item, node, cell, world));
    // Assigned nowhere else, so GetPointer returns null after any earlier exit.
    made = node;
    // Comes after the add action, so the refresh can take the new pointer into account.
    co_yield Execute(std::make_shared<TaskMapPointerRefresh>(item));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
