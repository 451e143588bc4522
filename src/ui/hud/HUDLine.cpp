/*
 * Keeps a set of lines by id, draws them with coloured segments and lets the start of one follow a
 * unit. ShowLine makes a line on first use and later reuses it, storing its material and segment
 * colours in maps under the same id. TrackLine picks the line and the node; Update then moves the
 * first point each time and drops points the unit has reached. TrackLine must follow the ShowLine
 * that makes the line, since it looks the id up once.
 */
#include "ui/hud/HUDLine.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/core/Application.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDPreviewModel.h"
#include "ui/hud/HUDWorldObjects.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::UI {

namespace {

// Lines are drawn in world units: a screen point of width is this much of the battlefield.
constexpr float kWorldPerPoint = 0.02f;
// A new line stands this high over the floor, clear of the cells.
constexpr float kLineHeight = 0.11f;

void Redraw(Brasswick::Engine::LineRenderer& line, const std::vector<glm::vec3>& points)
{
    line.SetPositions(points);
    line.pointColors.resize(points.size(), line.startColor);
}

} // namespace

float HUDLine::WorldWidth(float width)
{
    return width * kWorldPerPoint;
}

Brasswick::Engine::LineRenderer* HUDLine::MakeLine(Brasswick::Engine::GameObject* parent, const std::string& material)
{
    Brasswick::Engine::GameObject* object = nullptr;
    // A given parent wins, then the dynamic objects root, then the active scene; with none of
    // these no line is made.
    if (parent) {
        object = parent->CreateChild("Line");
    } else if (Brasswick::Engine::GameObject* root = HUDWorldObjects::DynamicObjects()) {
        object = root->CreateChild("Line");
    } else if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
        Brasswick::Engine::Scene* scene = app->Scenes().GetActiveScene();
        object = scene ? scene->CreateGameObject("Line") : nullptr;
    }
    if (!object) return nullptr;
    HUDPreviewModel::ToHudLayer(*object);
    auto* line = object->AddComponent<Brasswick::Engine::LineRenderer>();
    // Positions are relative to the line's object, which is why ShowLine can shift a line by
    // offset and Update subtracts the origin.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = WorldWidth(2.0f);
    line->textureScale = glm::vec2(6.0f, 1.0f);
    glm::vec3 position = object->GetTransform().Position();
    position.y = kLineHeight;
    object->GetTransform().SetPosition(position);
    if (!material.empty()) {
        if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
            line->SetSharedMaterial(app->Render().Content().LoadMaterial(material));
        }
    }
    object->SetActive(false);
    return line;
}

// Turns segment colours into point colours: point i takes the colour of the segment that starts
// there, and the points left over repeat the last one. Segments red, green with 3 points give red,
// green, green; no segments give the fallback throughout.
std::vector<Brasswick::Engine::Color> HUDLine::PointColors(const std::vector<Brasswick::Engine::Color>& segments,
                                                           std::size_t points, Brasswick::Engine::Color fallback)
{
    std::vector<Brasswick::Engine::Color> colors(points, segments.empty() ? fallback : segments.back());
    for (std::size_t i = 0; i < points && i < segments.size(); ++i) colors[i] = segments[i];
    return colors;
}

void HUDLine::ShowLine(const std::string& id, const std::vector<glm::vec3>& points, Brasswick::Engine::Color color, float width,
                       const std::string& material, glm::vec3 offset, Brasswick::Engine::GameObject* parent)
{
    std::vector<Brasswick::Engine::Color> colors(points.size(), color);
    // A line of n points has n - 1 segments, so 4 points leave 3 colours; without points there is
    // nothing to erase.
    if (!colors.empty()) colors.erase(colors.begin());
    ShowLine(id, points, colors, width, material, offset, parent);
}

void HUDLine::ShowLine(const std::string& id, const std::vector<glm::vec3>& points,
                       const std::vector<Brasswick::Engine::Color>& colors, float width, const std::string& material,
                       glm::vec3 offset, Brasswick::Engine::GameObject* parent)
{
    // Null for an unknown id and also for a line whose renderer is gone, so either case makes a
    // new one.
    Brasswick::Engine::LineRenderer* line = GetLine(id);
    if (!line) {
        line = MakeLine(nullptr, material);
        if (!line) return;
        lines[id] = line;
        // A line made without a material keeps the line renderer's default.
        if (!material.empty()) lineMaterials[id] = line->SharedMaterial();
        else lineMaterials.erase(id);
    }
    Brasswick::Engine::GameObject* object = line->GetGameObject();
    object->GetTransform().SetPosition(offset);
    object->SetActive(true);
    line->startWidth = line->endWidth = WorldWidth(width);
    line->SetPositions(points);
    // The material argument counts only when the line is made; later calls put back the one stored
    // then.
    if (const auto found = lineMaterials.find(id); found != lineMaterials.end()) line->SetSharedMaterial(found->second);
    segmentColors[id] = colors;
    if (!colors.empty()) line->startColor = colors.front();
    line->endColor = colors.empty() ? line->startColor : colors.back();
    line->pointColors = PointColors(colors, points.size(), line->startColor);
    Brasswick::Engine::GameObject* under = parent ? parent : HUDWorldObjects::DynamicObjects();
    if (under && object->Parent() != under) object->GetTransform().SetParent(&under->GetTransform(), true);
}

void HUDLine::TrackLine(const std::string& id, Entities::INode* node)
{
    trackedVectorLine = GetLine(id);
    trackedNode = node;
    Entities::Node* unit = node ? node->Get() : nullptr;
    // Update stops once this reference is empty; a null node leaves both it and trackedNode empty,
    // which ends tracking.
    trackedObject = unit ? unit->GetGameObject() : nullptr;
}

void HUDLine::HideLine(const std::string& id)
{
    Brasswick::Engine::LineRenderer* line = GetLine(id);
    if (!line) return;
    trackedNode = nullptr;
    trackedObject = nullptr;
    line->GetGameObject()->SetActive(false);
}

void HUDLine::Hide()
{
    for (const auto& [id, held] : lines) {
        if (held) HideLine(id);
    }
}

Brasswick::Engine::LineRenderer* HUDLine::GetLine(const std::string& id)
{
    const auto found = lines.find(id);
    return found == lines.end() ? nullptr : found->second.Get();
}

const std::vector<Brasswick::Engine::Color>& HUDLine::GetSegmentColors(const std::string& id)
{
    static const std::vector<Brasswick::Engine::Color> none;
    const auto found = segmentColors.find(id);
    return found == segmentColors.end() ? none : found->second;
}

void HUDLine::Update()
{
    Brasswick::Engine::LineRenderer* line = trackedVectorLine.Get();
    if (!trackedNode || !trackedObject || !line || !line->GetGameObject()->ActiveInHierarchy()) return;
    std::vector<glm::vec3> points = line->Positions();
    if (points.size() < 2) {
        line->GetGameObject()->SetActive(false);
        return;
    }
    // The start walks with the unit, at the line's own height.
    const glm::vec3 origin = line->GetGameObject()->GetTransform().Position();
    // With the line at (2, 0, 3) and the unit at (5, 1, 3) the local start is x 3, z 0; the unit's
    // height is ignored.
    const glm::vec3 at = trackedNode->GetPosition() - origin;
    points.front() = glm::vec3(at.x, points.front().y, at.z);
    // The unit has reached the next point: a line of two points is done, a longer one loses its
    // start.
    if (glm::distance(points[0], points[1]) < 0.1f) {
        if (points.size() == 2) {
            line->GetGameObject()->SetActive(false);
            return;
        }
        points.erase(points.begin());
        // The first colour goes with the first point, so the segments ahead keep theirs: red,
        // green, green becomes green, green.
        if (!line->pointColors.empty()) line->pointColors.erase(line->pointColors.begin());
    }
    Redraw(*line, points);
}

void HUDLine::OnDestroy()
{
    // Only the maps are emptied; the line objects are not destroyed here.
    lines.clear();
    lineMaterials.clear();
    segmentColors.clear();
}

} // namespace Cindral::Dungeon::UI
