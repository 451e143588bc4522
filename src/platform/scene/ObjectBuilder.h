#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class Component;
class ComponentRegistry;
class GameObject;
class Scene;

// Builds game objects from scene and template JSON into a (not yet live) scene. Throws
// ContentError naming the file, the object path and the field on anything it cannot use;
// components come only from the registry.
//
// Object:    {"name": "Root", "active": true, "tag": 0, "layer": 0,
//             "transform": {"position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1]},
//             "components": [{"type": "Name", "enabled": true, "fields": {...}}],
//             "children": [ <object>, ... ]}
//            Only "name" is required; rotation is Euler degrees (see Transform).
//            A child may instead be a template built in place:
//            {"name": "X", "template": "UI/Windows/WindowLoadGame", "active": false}
//            (the template's root renamed, "active" taken when given; nothing else merged).
//            Needs the templates folder (SetTemplateFolder); a missing template or one that
//            includes itself fails the load, naming the file and the field.
//            Once the whole tree is built, each component checks the object paths its
//            fields name (Component::CheckFieldPaths); one that names nothing fails the load.
// Scene:     {"objects": [ <object>, ... ]}
// Template:  <object>
class ObjectBuilder {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxObjects = 100000;
    static constexpr std::size_t kMaxComponentsPerObject = 256;

    ObjectBuilder(const ComponentRegistry& registry, std::string source);

    // Where the "template" children are read from; without one they fail the load.
    void SetTemplateFolder(std::filesystem::path folder) { templateFolder = std::move(folder); }

    // Parses a whole file, bounding its nesting.
    nlohmann::json Parse(const std::string& text) const;
    void BuildScene(const nlohmann::json& document, Scene& scene);
    GameObject* BuildTemplate(const nlohmann::json& document, Scene& scene);

    // What a template document amounts to once it has been built and checked: each object's
    // name, flags and transform and each component's type and fields, in document order. Built
    // again from it, a template skips the checks it already passed (keys, names, object paths);
    // the components still load their fields, so what they name is still looked up.
    class Prototype;
    // Builds the template like BuildTemplate and records it; the prototype holds the document.
    GameObject* BuildTemplate(std::shared_ptr<const nlohmann::json> document, Scene& scene,
                              std::shared_ptr<const Prototype>& recorded);
    // The same tree again; throws ContentError as a component's fields may.
    static GameObject* BuildFromPrototype(const ComponentRegistry& registry, const Prototype& prototype, Scene& scene);

private:
    GameObject* BuildObject(const nlohmann::json& node, Scene& scene, GameObject* parent,
                            const std::string& parentPath, int depth);
    GameObject* BuildTemplateChild(const nlohmann::json& node, Scene& scene, GameObject* parent,
                                   const std::string& parentPath, int depth);
    void LoadTransform(const nlohmann::json& node, GameObject& object, const std::string& where);
    void LoadComponents(const nlohmann::json& list, GameObject& object, const std::string& where);
    void CheckFieldPaths() const;
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

    // A built component, the fields it was given (inside the document being built) and where it is.
    struct Built {
        const Component* component;
        const nlohmann::json* fields;
        std::string context;
    };

    const ComponentRegistry& registry;
    std::string source;
    // Set while a template is being recorded.
    Prototype* recording = nullptr;
    std::vector<GameObject*> recordedObjects;
    std::size_t objectCount = 0;
    std::vector<Built> built;
    std::filesystem::path templateFolder;
    // The templates being built in place, outermost first (a name met again is a cycle).
    std::vector<std::string> including;
    // Their documents, as built (renamed): the built components' fields point into them.
    std::vector<std::shared_ptr<const nlohmann::json>> included;
};

} // namespace Brasswick::Engine
