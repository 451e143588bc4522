/*
 * Keeps two caches over the object's hierarchy: a table of renderer parts by type, and the named
 * points with their categories. Awake fills the table, and Start hands this renderer to the parts
 * and then collects the points. The point getters collect on demand, so they also work before
 * Start. The two caches are refreshed separately: filling the table again leaves cached points as
 * they are. Both hold object references, so the getters check that an entry is still live before
 * returning it.
 */
#include "framework/rendering/NodeRenderer3D.h"

#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Brasswick::Rendering {

namespace {

constexpr std::string_view kPointPrefix = "POINT_";

// The first active object named "B_Root" below `object`, depth first.
Engine::GameObject* FindActiveRoot(const Engine::GameObject& object)
{
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::GameObject* child = object.GetChild(i);
        // An inactive child is skipped with everything below it, even an active B_Root.
        if (!child || !child->ActiveInHierarchy()) continue;
        if (child->Name() == "B_Root") return child;
        if (Engine::GameObject* found = FindActiveRoot(*child)) return found;
    }
    return nullptr;
}

} // namespace

std::vector<NodeRenderer3DModel*> NodeRenderer3D::GetModels() const
{
    const Engine::GameObject* object = GetGameObject();
    return object ? object->GetComponentsInChildren<NodeRenderer3DModel>(true) : std::vector<NodeRenderer3DModel*>{};
}

void NodeRenderer3D::Awake()
{
    // Only fills the table; the parts are not initialised until Start.
    RefreshData(false);
}

void NodeRenderer3D::Start()
{
    Initialize();
}

void NodeRenderer3D::LoadFields(const Engine::FieldReader& fields)
{
    simpleRagdoll = fields.GetBool("simpleRagdoll", simpleRagdoll);
}

void NodeRenderer3D::Register(std::type_index type, Engine::Component* part)
{
    auto key = std::find_if(genericRenderers.begin(), genericRenderers.end(),
                            [&](const Key& entry) { return entry.type == type; });
    if (key == genericRenderers.end()) {
        genericRenderers.push_back({type, {}});
        // The push may move the entries and leave the old iterator invalid, so it is taken again.
        key = std::prev(genericRenderers.end());
    }
    key->parts.emplace_back(part);
}

void NodeRenderer3D::RefreshData(bool initialize)
{
    genericRenderers.clear();
    if (const Engine::GameObject* object = GetGameObject()) {
        for (Engine::Component* component : object->GetComponentsInChildren<Engine::Component>(true)) {
            if (!dynamic_cast<INodeRenderer3D*>(component)) continue;
            // The type is that of the actual object, not Component, so Gets can match a concrete
            // class exactly.
            Register(std::type_index(typeid(*component)), component);
            // This key lists every part, and it is the one Initialize walks.
            Register(std::type_index(typeid(INodeRenderer3D)), component);
            if (dynamic_cast<INodeRenderer3DGraphic*>(component)) {
                Register(std::type_index(typeid(INodeRenderer3DGraphic)), component);
            }
            if (dynamic_cast<INodeRenderer3DAnimable*>(component)) {
                Register(std::type_index(typeid(INodeRenderer3DAnimable)), component);
            }
        }
    }
    if (initialize) Initialize();
}

void NodeRenderer3D::Initialize()
{
    // Gets copies the list: a part's Initialize may refresh the table.
    for (INodeRenderer3D* part : Gets<INodeRenderer3D>()) part->Initialize(this);
    // Does nothing if the points are cached already, so after the model below changes,
    // RefreshData(true) renews the parts but RefreshPoints is needed for the points.
    CollectPoints();
}

std::string NodeRenderer3D::PointCategory(std::string_view pointName)
{
    std::string name(pointName);
    // "POINT_FX_POINT_1" becomes "_FX__1", whose second underscore closes the category "_FX_".
    // "POINT_HEAD" becomes "_HEAD", has one underscore and gives no category.
    for (std::size_t at = name.find("POINT"); at != std::string::npos; at = name.find("POINT", at)) {
        name.erase(at, 5);
    }
    const std::size_t first = name.find('_');
    const std::size_t second = first == std::string::npos ? std::string::npos : name.find('_', first + 1);
    return second == std::string::npos ? std::string() : name.substr(0, second + 1);
}

void NodeRenderer3D::CollectPoints()
{
    // The flag decides, not whether the lists are empty: a model without points is walked once,
    // and DoNotCachePoint can keep the lists empty.
    if (pointsCached) return;
    points.clear();
    pointCategories.clear();
    if (Engine::GameObject* object = GetGameObject()) CollectPointsUnder(object->GetTransform());
    pointsCached = true;
}

void NodeRenderer3D::CollectPointsUnder(Engine::Transform& transform)
{
    Engine::GameObject& object = *transform.GetGameObject();
    const std::string& name = object.Name();
    if (name.starts_with(kPointPrefix)) {
        // A repeated name is dropped from the name list only. Its transform still joins the
        // category below, so GetPoints can return points that GetPoint never gives.
        const bool known = std::any_of(points.begin(), points.end(), [&](const auto& point) { return point.first == name; });
        if (!known) points.emplace_back(name, &transform);
        if (const std::string category = PointCategory(name); !category.empty()) {
            auto list = std::find_if(pointCategories.begin(), pointCategories.end(),
                                     [&](const Category& entry) { return entry.name == category; });
            if (list == pointCategories.end()) {
                pointCategories.push_back({category, {}});
                list = std::prev(pointCategories.end());
            }
            list->points.emplace_back(&transform);
        }
    }
    // Goes below points as well as other objects, and into inactive children, so points may be
    // nested or hidden.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Engine::GameObject* child = object.GetChild(i)) CollectPointsUnder(child->GetTransform());
    }
}

Engine::Transform* NodeRenderer3D::GetPoint(std::string_view name)
{
    CollectPoints();
    for (const auto& [pointName, point] : points) {
        if (pointName != name) continue;
        if (Engine::Transform* live = point.Get()) return live;
        // Names are unique in the list, so once the match turns out to be gone there is no other
        // to try.
        break;
    }
    return GetTransform();
}

std::vector<Engine::Transform*> NodeRenderer3D::GetPoints(std::string_view category)
{
    CollectPoints();
    std::vector<Engine::Transform*> found;
    for (const Category& entry : pointCategories) {
        if (entry.name != category) continue;
        for (const auto& point : entry.points) {
            if (Engine::Transform* live = point.Get()) found.push_back(live);
        }
    }
    return found;
}

void NodeRenderer3D::RefreshPoints()
{
    // Dropping the flag makes CollectPoints clear and refill both lists; it also ends the state
    // set by DoNotCachePoint.
    pointsCached = false;
    CollectPoints();
}

void NodeRenderer3D::DoNotCachePoint()
{
    points.clear();
    pointCategories.clear();
    // Set although the lists are empty, otherwise the next GetPoint would collect the points
    // again.
    pointsCached = true;
}

void NodeRenderer3D::LogPoints() const
{
    // Does not collect first, so it logs nothing before the points have been cached.
    for (const auto& [name, point] : points) {
        std::string line = "Point name: ";
        line += name;
        line += " transform: ";
        if (const Engine::Transform* live = point.Get()) {
            line += live->GetGameObject()->Name();
            line += " (Brasswick::Engine::Transform)";
        } else {
            line += "null";
        }
        Engine::Log::Info(line);
    }
}

bool NodeRenderer3D::HasRagdoll() const
{
    const auto models = Gets<NodeRenderer3DModel>();
    return std::any_of(models.begin(), models.end(), [](const NodeRenderer3DModel* model) { return model->HasRagdoll(); });
}

void NodeRenderer3D::SetupCenterTransform()
{
    // A centre that is already set is kept, so code can choose one before this call.
    if (centerTransform) return;
    Engine::GameObject* root = GetGameObject() ? FindActiveRoot(*GetGameObject()) : nullptr;
    if (!root) {
        std::string message = "[NodeRenderer3D] ";
        message += GetGameObject() ? GetGameObject()->Name() : std::string("(no object)");
        message += ": no active B_Root to take as the centre";
        Engine::Log::Error(message);
        return;
    }
    centerTransform = &root->GetTransform();
}

} // namespace Brasswick::Rendering
