/*
 * Makes a pair of numbers flicker over one grid cell. Show places the object, stores the cell's x
 * and z as limits and resets the counters; Update then feeds each frame's time to Flicker, which
 * steps both counters and rewrites the label.
 */
#include "ui/hud/HUDTileGlitch.h"

#include "grid/GridNode.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/WorldText.h"

#include <charconv>
#include <string_view>

namespace Cindral::Dungeon::UI {

void HUDTileGlitch::Awake()
{
    label = GetGameObject()->GetComponentInChildren<Brasswick::Engine::WorldText>();
}

void HUDTileGlitch::Show(Grids::GridNode* node)
{
    gridNode = node;
    Brasswick::Engine::GameObject* object = GetGameObject();
    object->SetActive(true);
    // Tried again here in case Awake has not found a label.
    if (!label) label = object->GetComponentInChildren<Brasswick::Engine::WorldText>();
    // Without a node both limits are 0, so the label stays at "0,0".
    const glm::vec3 at = node ? node->Position() : glm::vec3(0.0f);
    cellX = at.x;
    cellZ = at.z;
    Brasswick::Engine::Transform& transform = object->GetTransform();
    transform.SetPosition(at + glm::vec3(0.0f, kHeight, 0.0f));
    const int quarter = Brasswick::Engine::PresentationRandom::Range(1, 5);
    transform.SetEulerAngles(glm::vec3(0.0f, 90.0f * static_cast<float>(quarter), 0.0f));
    duration = 0.0f;
    xCoord = 0;
    zCoord = 0;
    WriteLabel();
}

void HUDTileGlitch::Update() { Flicker(Brasswick::Engine::Time::DeltaTime()); }

void HUDTileGlitch::Flicker(float deltaTime)
{
    duration += deltaTime;
    // Time beyond the interval is dropped, so a long frame still makes a single step.
    if (duration < speed) return;
    duration = 0.0f;
    // The counters wrap separately: for x = 2 and z = 1 the label runs "0,0", "1,1", "2,0", "0,1",
    // "1,0". A limit of 2.5 lets the counter reach 3, and a negative one keeps it at 0.
    xCoord = static_cast<float>(xCoord) < cellX ? xCoord + 1 : 0;
    zCoord = static_cast<float>(zCoord) < cellZ ? zCoord + 1 : 0;
    WriteLabel();
}

void HUDTileGlitch::WriteLabel()
{
    Brasswick::Engine::WorldText* text = label.Get();
    if (!text) return;
    // Written in place: hundreds of glitches flicker every frame.
    char buffer[32];
    // A 32-bit int needs at most 11 characters, so 14 are enough for the first number, and 17
    // remain after the comma for the second.
    char* end = std::to_chars(buffer, buffer + 14, xCoord).ptr;
    *end++ = ',';
    end = std::to_chars(end, buffer + sizeof buffer, zCoord).ptr;
    text->SetText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

} // namespace Cindral::Dungeon::UI
