#pragma once

#include "framework/rendering/INodeRenderer3D.h"
#include "framework/rendering/INodeRenderer3DAnimable.h"
#include "framework/rendering/INodeRenderer3DGraphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
class Transform;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

class NodeRenderer3DModel;

// The renderer component of a grid entity: the table of its typed parts (every component
// below it that implements INodeRenderer3D) and the cache of the model's attachment points,
// children named "POINT_..." grouped by category ("POINT_HIT_200" is in "_HIT_").
// Content field: "simpleRagdoll" (bool).
class NodeRenderer3D : public Engine::Component {
public:
    // The model's centre, when SetupCenterTransform ran or code set it.
    Engine::ObjectRef<Engine::Transform> centerTransform;
    // Read by the death handling: the entity falls as one body.
    bool simpleRagdoll = false;

    // The 3D model parts on its object and below, inactive ones included; none when it has none.
    std::vector<NodeRenderer3DModel*> GetModels() const;

    // Registers every part anew (inactive ones included, in child order) under its exact type
    // and the interfaces it implements; with initialize, then runs Initialize.
    void RefreshData(bool initialize);
    // Initializes every part in registration order, then collects the points if needed.
    void Initialize();

    // The parts registered under exactly the key T: a part of a subclass of T is not among
    // them unless T is one of the interfaces.
    template <class T>
    std::vector<T*> Gets() const
    {
        std::vector<T*> found;
        for (const Key& key : genericRenderers) {
            if (key.type != std::type_index(typeid(T))) continue;
            for (const auto& part : key.parts) {
                if (T* typed = dynamic_cast<T*>(part.Get())) found.push_back(typed);
            }
        }
        return found;
    }
    // The first part that is a T, through T's own key or an interface key T implements, in
    // key order; null when none is.
    template <class T>
    T* Get() const
    {
        for (const Key& key : genericRenderers) {
            if (!KeyMayHold<T>(key.type)) continue;
            for (const auto& part : key.parts) {
                if (T* typed = dynamic_cast<T*>(part.Get())) return typed;
            }
        }
        return nullptr;
    }

    // The point of exactly that name; the renderer's own transform when it is missing or gone.
    Engine::Transform* GetPoint(std::string_view name);
    // The live points of the category (matched exactly, underscores included), in
    // collection order.
    std::vector<Engine::Transform*> GetPoints(std::string_view category);
    void RefreshPoints();
    // For models that move their points: no point is kept, so GetPoint gives the renderer's
    // own transform and GetPoints nothing, until RefreshPoints.
    void DoNotCachePoint();
    bool PointsCached() const { return pointsCached; }
    // One engine log line per point.
    void LogPoints() const;

    // Whether a model part of exactly NodeRenderer3DModel has a rigid body.
    bool HasRagdoll() const;
    // Takes the first active "B_Root" below as the centre when none is set; an error without one.
    void SetupCenterTransform();

    // The text after removing every "POINT" up to and including the second underscore; empty
    // for a name with fewer than two underscores left.
    static std::string PointCategory(std::string_view pointName);

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Key {
        std::type_index type;
        std::vector<Engine::ObjectRef<Engine::Component>> parts;
    };
    struct Category {
        std::string name;
        std::vector<Engine::ObjectRef<Engine::Transform>> points;
    };

    // An exact-type key of a base class of T holds only that base's own instances, never a T,
    // so only T's key and the interface keys need walking.
    template <class T>
    static bool KeyMayHold(std::type_index key)
    {
        if (key == std::type_index(typeid(T))) return true;
        if (key == std::type_index(typeid(INodeRenderer3D))) return std::is_base_of_v<INodeRenderer3D, T>;
        if (key == std::type_index(typeid(INodeRenderer3DGraphic))) return std::is_base_of_v<INodeRenderer3DGraphic, T>;
        if (key == std::type_index(typeid(INodeRenderer3DAnimable))) return std::is_base_of_v<INodeRenderer3DAnimable, T>;
        return false;
    }
    void Register(std::type_index type, Engine::Component* part);
    void CollectPoints();
    void CollectPointsUnder(Engine::Transform& transform);

    std::vector<Key> genericRenderers;
    bool pointsCached = false;
    // By full name, first one wins, in collection order.
    std::vector<std::pair<std::string, Engine::ObjectRef<Engine::Transform>>> points;
    std::vector<Category> pointCategories;
};

} // namespace Brasswick::Rendering
