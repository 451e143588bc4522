/*
 * Turns scene and template JSON into game objects attached to a scene, in two ways. The first
 * walks the document: BuildObject checks a node, attaches its object, loads transform and
 * components, then recurses into the children, and field paths are checked once the whole tree
 * stands. While a template is recorded, the same walk also fills a Prototype, a flat list of nodes
 * from which BuildFromPrototype repeats the tree without reading its structure again. Component
 * fields are passed around as pointers into the JSON, so the documents must stay alive and unmoved
 * while those pointers are in use.
 */
#include "platform/scene/ObjectBuilder.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

namespace Brasswick::Engine {

namespace {

// Each object level costs two JSON levels, the object and its 'children' array, so 64 object
// levels take 128. The other 32 leave room for values nested inside an object, giving a limit of
// 160.
constexpr int kMaxJsonDepth = 2 * ObjectBuilder::kMaxDepth + 32;

// Calls fail for each key outside the allowed list. The callers pass a fail that throws, so the
// first unknown key ends the load. The node must already be known to be an object, since the
// iterators of other JSON values have no keys.
void CheckKeys(const nlohmann::json& node, std::initializer_list<const char*> allowed,
               const std::function<void(const std::string&)>& fail)
{
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) {
            known = known || it.key() == key;
        }
        if (!known) {
            fail("unknown key '" + it.key() + "'");
        }
    }
}

} // namespace

// A recorded template: flat nodes that refer to their parents by index, plus shared ownership of
// the JSON the parts point into. The factory pointers belong to the registry, so that registry
// must outlive the prototype.
class ObjectBuilder::Prototype {
public:
    struct Part {
        std::string type;
        // The registry's factory for that type, found once.
        const ComponentRegistry::Factory* factory = nullptr;
        bool enabled = true;
        // Inside the document; null for a component without fields.
        const nlohmann::json* fields = nullptr;
        // Where the component is, as its field errors name it.
        std::string context;
        // For a type that copies loaded fields: an unattached copy of the first one built.
        std::unique_ptr<Component> loaded;
    };
    struct Node {
        std::string name;
        // Index of the parent among the nodes before it; -1 for the root.
        std::ptrdiff_t parent = -1;
        bool active = true;
        int tag = 0;
        int layer = 0;
        bool hasTransform = false;
        glm::vec3 position{0.0f};
        // Turned from the file's angles once, when the template is first built.
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::vector<Part> components;
        // Counts direct children only. It sizes the child vector once when the template is built
        // again.
        std::size_t childCount = 0;
    };

    std::shared_ptr<const nlohmann::json> document;
    // The templates built in place inside it: the parts' fields point into them too.
    std::vector<std::shared_ptr<const nlohmann::json>> included;
    // In the order they were built: a parent before its children, children in order.
    std::vector<Node> nodes;
};

ObjectBuilder::ObjectBuilder(const ComponentRegistry& registry, std::string source)
    : registry(registry), source(std::move(source))
{
}

// Joins the parts of an error message: source "a.json", where "object 'Root'" and a problem give
// "a.json, object 'Root': problem". An empty where drops the middle part and its comma.
void ObjectBuilder::Fail(const std::string& where, const std::string& problem) const
{
    throw ContentError(source + (where.empty() ? "" : ", " + where) + ": " + problem);
}

nlohmann::json ObjectBuilder::Parse(const std::string& text) const
{
    // Runs during parsing, so a document nested too deeply is stopped while it is read, before
    // BuildObject can apply its own depth limit. Returning true keeps the parsed value in the
    // result.
    nlohmann::json::parser_callback_t limit = [this](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth) {
            Fail("", "nested too deeply");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, limit);
    } catch (const nlohmann::json::exception& error) {
        Fail("", std::string("not valid JSON: ") + error.what());
    }
}

void ObjectBuilder::BuildScene(const nlohmann::json& document, Scene& scene)
{
    if (!document.is_object()) {
        Fail("", "a scene must be a JSON object with an \"objects\" array");
    }
    CheckKeys(document, {"objects"}, [this](const std::string& problem) { Fail("", problem); });
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) {
        Fail("", "field 'objects': expected an array of objects");
    }
    // Entries from an earlier build point at that build's components and document, so they are
    // dropped before CheckFieldPaths walks the list.
    built.clear();
    for (const auto& node : *objects) {
        BuildObject(node, scene, nullptr, "", 0);
    }
    // Waits for the last object because a field may name an object that comes later in the
    // document.
    CheckFieldPaths();
}

GameObject* ObjectBuilder::BuildTemplate(const nlohmann::json& document, Scene& scene)
{
    built.clear();
    GameObject* root = BuildObject(document, scene, nullptr, "", 0);
    CheckFieldPaths();
    return root;
}

GameObject* ObjectBuilder::BuildTemplate(std::shared_ptr<const nlohmann::json> document, Scene& scene,
                                         std::shared_ptr<const Prototype>& recorded)
{
    auto prototype = std::make_shared<Prototype>();
    // The document is moved in before the build, so the field pointers recorded from it point into
    // JSON the prototype itself keeps alive.
    prototype->document = std::move(document);
    recording = prototype.get();
    recordedObjects.clear();
    GameObject* root = nullptr;
    try {
        root = BuildTemplate(*prototype->document, scene);
    } catch (...) {
        // Clears the pointer before the local prototype is released by the throw; otherwise the
        // next build would record into freed memory. The caller's recorded pointer is left as it
        // was.
        recording = nullptr;
        throw;
    }
    recording = nullptr;
    // Shares ownership of the in-place templates, so the parts' field pointers stay valid after
    // this builder is gone.
    prototype->included = included;
    recorded = std::move(prototype);
    return root;
}

GameObject* ObjectBuilder::BuildFromPrototype(const ComponentRegistry& registry, const Prototype& prototype,
                                              Scene& scene)
{
    static const nlohmann::json none = nlohmann::json::object();
    // Most templates are a few objects: their parents are held in place.
    constexpr std::size_t kInPlace = 16;
    // Left uninitialised on purpose to be filled in node order. A parent precedes its children, so
    // only slots already written are read. Up to 16 nodes use this array; 17 or more use the
    // vector.
    GameObject* inPlace[kInPlace];
    std::vector<GameObject*> many;
    GameObject** objects = inPlace;
    if (prototype.nodes.size() > kInPlace) {
        many.resize(prototype.nodes.size());
        objects = many.data();
    }
    std::size_t count = 0;
    for (const Prototype::Node& node : prototype.nodes) {
        auto object = GameObject::Make(node.name);
        // Ownership moves to the parent or scene in AttachTo, so the raw pointer is what the rest
        // of the loop works with.
        GameObject* raw = object.get();
        if (node.parent >= 0) {
            GameObject* parent = objects[static_cast<std::size_t>(node.parent)];
            raw->AttachTo(parent, &scene, std::move(object), parent->children.size());
        } else {
            raw->AttachTo(nullptr, &scene, std::move(object), scene.roots.size());
        }
        raw->activeSelf = node.active;
        raw->tag = node.tag;
        raw->layer = node.layer;
        raw->children.reserve(node.childCount);
        raw->components.reserve(node.components.size());
        if (node.hasTransform) {
            Transform& transform = raw->GetTransform();
            transform.SetLocalPosition(node.position);
            transform.SetLocalRotation(node.rotation);
            transform.SetLocalScale(node.scale);
        }
        for (const Prototype::Part& part : node.components) {
            // Uses the factory found at recording time; the lookup by type name is only the
            // fallback for a part without one.
            std::unique_ptr<Component> component = part.factory ? (*part.factory)() : registry.Create(part.type);
            if (!component) throw ContentError(part.context + ": unknown component type '" + part.type + "'");
            component->enabled = part.enabled;
            // A type that can copy its loaded fields takes them from the recorded copy and reads
            // no JSON. Other types load from the document again. Either way the fields are set
            // before AddComponent, which may run Awake and OnEnable at once.
            if (part.loaded) {
                component->CopyLoadedFields(*part.loaded);
            } else {
                component->LoadFields(FieldReader(part.fields ? *part.fields : none, &part.context));
            }
            raw->AddComponent(std::move(component));
        }
        objects[count++] = raw;
    }
    // Node 0 is the root, as it was recorded first. A prototype without nodes gives null.
    return count ? objects[0] : nullptr;
}

void ObjectBuilder::CheckFieldPaths() const
{
    static const nlohmann::json none = nlohmann::json::object();
    for (const Built& entry : built) {
        entry.component->CheckFieldPaths(FieldReader(entry.fields ? *entry.fields : none, entry.context));
    }
}

GameObject* ObjectBuilder::BuildObject(const nlohmann::json& node, Scene& scene, GameObject* parent,
                                       const std::string& parentPath, int depth)
{
    // The root has depth 0, so depths 0 to 63 are accepted and the 65th level fails.
    if (depth >= kMaxDepth) {
        Fail("object '" + parentPath + "'", "hierarchy deeper than " + std::to_string(kMaxDepth));
    }
    // The count is not reset between builds, so the limit covers everything one builder makes.
    if (++objectCount > kMaxObjects) {
        Fail("", "more than " + std::to_string(kMaxObjects) + " objects");
    }
    if (!node.is_object()) {
        Fail(parentPath.empty() ? std::string() : "under object '" + parentPath + "'", "expected an object");
    }
    auto nameIt = node.find("name");
    if (nameIt == node.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty()
        || nameIt->get_ref<const std::string&>().size() > 256) {
        Fail(parentPath.empty() ? std::string() : "under object '" + parentPath + "'",
             "field 'name': expected a non-empty string of at most 256 characters");
    }
    // Tested before the key check below, which does not allow 'template' and would refuse the
    // node.
    if (node.contains("template")) {
        return BuildTemplateChild(node, scene, parent, parentPath, depth);
    }
    const std::string& name = nameIt->get_ref<const std::string&>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string where = "object '" + path + "'";
    CheckKeys(node, {"name", "active", "tag", "layer", "transform", "components", "children"},
              [&](const std::string& problem) { Fail(where, problem); });

    auto object = GameObject::Make(name);
    GameObject* raw = object.get();
    if (parent) {
        raw->AttachTo(parent, &scene, std::move(object), parent->children.size());
    } else {
        raw->AttachTo(nullptr, &scene, std::move(object), scene.roots.size());
    }

    FieldReader fields(node, source + ", " + where);
    // The flag is written directly instead of through SetActive. Missing fields take the defaults:
    // active, tag 0, layer 0.
    raw->activeSelf = fields.GetBool("active", true);
    raw->tag = fields.GetInt("tag", 0);
    raw->layer = fields.GetInt("layer", 0);
    if (auto it = node.find("transform"); it != node.end()) {
        LoadTransform(*it, *raw, where);
    }
    // Recorded only after LoadTransform has accepted the values, so the transform can be read
    // again here without repeating its checks.
    if (recording) {
        Prototype::Node& recorded = recording->nodes.emplace_back();
        recorded.name = name;
        recorded.parent = -1;
        // Searches backwards, as recent objects are the likelier parents. With Root, A and A1
        // recorded, a second child B of Root compares A1, A, then Root, and gets parent 0 while
        // Root's childCount becomes 2. A null parent skips the loop and leaves -1.
        for (std::size_t i = recordedObjects.size(); parent && i-- > 0;) {
            if (recordedObjects[i] == parent) {
                recorded.parent = static_cast<std::ptrdiff_t>(i);
                ++recording->nodes[i].childCount;
                break;
            }
        }
        // Pushed in step with recording->nodes, so one index names the same object in both lists.
        recordedObjects.push_back(raw);
        recorded.active = raw->activeSelf;
        recorded.tag = raw->tag;
        recorded.layer = raw->layer;
        if (auto it = node.find("transform"); it != node.end()) {
            FieldReader values(*it, source + ", " + where + ", transform");
            recorded.hasTransform = true;
            recorded.position = values.GetVec3("position", glm::vec3(0.0f));
            recorded.rotation = Transform::EulerToQuat(values.GetVec3("rotation", glm::vec3(0.0f)));
            recorded.scale = values.GetVec3("scale", glm::vec3(1.0f));
        }
    }
    // Components must load before the children: LoadComponents records into the last node, which
    // is this object's only until a child appends its own.
    if (auto it = node.find("components"); it != node.end()) {
        LoadComponents(*it, *raw, where);
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Fail(where, "field 'children': expected an array");
        }
        for (const auto& child : *it) {
            BuildObject(child, scene, raw, path, depth + 1);
        }
    }
    return raw;
}

GameObject* ObjectBuilder::BuildTemplateChild(const nlohmann::json& node, Scene& scene, GameObject* parent,
                                              const std::string& parentPath, int depth)
{
    // The const operator[] requires the key to exist; BuildObject has already checked 'name' and
    // found 'template'.
    const std::string& name = node["name"].get_ref<const std::string&>();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const std::string where = "object '" + path + "'";
    CheckKeys(node, {"name", "template", "active"}, [&](const std::string& problem) {
        Fail(where, problem + " (a template child takes only 'name', 'template' and 'active')");
    });
    const auto& templateName = node["template"];
    if (!templateName.is_string() || templateName.get_ref<const std::string&>().empty()) {
        Fail(where, "field 'template': expected a template name");
    }
    const std::string& templatePath = templateName.get_ref<const std::string&>();
    if (templateFolder.empty()) {
        Fail(where, "field 'template': no template folder to read '" + templatePath + "' from");
    }
    // Only templates opened in place are listed, not the outermost document. If A includes B and B
    // includes A, building A opens B, then A, and fails when B comes up again.
    for (const std::string& open : including) {
        if (open == templatePath) {
            Fail(where, "field 'template': '" + templatePath + "' includes itself");
        }
    }
    nlohmann::json document;
    std::filesystem::path file;
    try {
        file = ContentFile::Resolve(templateFolder, templatePath, true);
        document = Parse(ContentFile::Read(file));
    } catch (const std::exception& error) {
        Fail(where, "field 'template': cannot read template '" + templatePath + "': " + error.what());
    }
    if (!document.is_object()) {
        Fail(where, "field 'template': template '" + templatePath + "' (" + file.string() + ") is not an object");
    }
    // The rename and the active override go into this private copy of the document before it
    // becomes const, so BuildObject handles it like any ordinary object.
    document["name"] = name;
    if (auto it = node.find("active"); it != node.end()) {
        document["active"] = *it;
    }
    auto held = std::make_shared<const nlohmann::json>(std::move(document));
    // Kept for the builder's lifetime, because the built list holds pointers into this document
    // after this call returns.
    included.push_back(held);
    // Errors inside it name the template's file.
    const std::string outer = source;
    source = "template '" + templatePath + "' (" + file.string() + ") in " + outer;
    including.push_back(templatePath);
    // Puts the source and the inclusion list back on return and on a throw alike. Nested templates
    // remove their own entries first, so the last entry is this one.
    struct Restore {
        ObjectBuilder& builder;
        std::string outer;
        ~Restore()
        {
            builder.including.pop_back();
            builder.source = std::move(outer);
        }
    } restore{*this, outer};
    // The depth is passed on unchanged, since the template's root takes the place of this child
    // and does not sit below it.
    return BuildObject(*held, scene, parent, parentPath, depth);
}

void ObjectBuilder::LoadTransform(const nlohmann::json& node, GameObject& object, const std::string& where)
{
    std::string at = where + ", transform";
    if (!node.is_object()) {
        Fail(at, "expected an object");
    }
    CheckKeys(node, {"position", "rotation", "scale"}, [&](const std::string& problem) { Fail(at, problem); });
    FieldReader fields(node, source + ", " + at);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(fields.GetVec3("position", glm::vec3(0.0f)));
    transform.SetLocalEulerAngles(fields.GetVec3("rotation", glm::vec3(0.0f)));
    transform.SetLocalScale(fields.GetVec3("scale", glm::vec3(1.0f)));
}

void ObjectBuilder::LoadComponents(const nlohmann::json& list, GameObject& object, const std::string& where)
{
    if (!list.is_array()) {
        Fail(where, "field 'components': expected an array");
    }
    if (list.size() > kMaxComponentsPerObject) {
        Fail(where, "more than " + std::to_string(kMaxComponentsPerObject) + " components");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        std::string at = where + ", component " + std::to_string(i);
        if (!entry.is_object()) {
            Fail(at, "expected an object");
        }
        CheckKeys(entry, {"type", "enabled", "fields"}, [&](const std::string& problem) { Fail(at, problem); });
        auto typeIt = entry.find("type");
        if (typeIt == entry.end() || !typeIt->is_string()) {
            Fail(at, "field 'type': expected a component type name");
        }
        const std::string& type = typeIt->get_ref<const std::string&>();
        if (!ComponentRegistry::IsValidTypeName(type)) {
            Fail(at, "field 'type': malformed component type name");
        }
        // From here errors name the component by type instead of position: "component 2" becomes
        // "component 'Name'". A malformed name is refused above and never quoted.
        at = where + ", component '" + type + "'";
        std::unique_ptr<Component> component = registry.Create(type);
        if (!component) {
            Fail(at, "unknown component type '" + type + "'");
        }
        FieldReader flags(entry, source + ", " + at);
        const bool enabled = flags.GetBool("enabled", true);
        // Flag and fields are set before AddComponent, so callbacks that run there see the loaded
        // state.
        component->enabled = enabled;
        const nlohmann::json* fieldsJson = nullptr;
        if (auto fieldsIt = entry.find("fields"); fieldsIt != entry.end()) {
            if (!fieldsIt->is_object()) {
                Fail(at, "field 'fields': expected an object");
            }
            fieldsJson = &*fieldsIt;
            component->LoadFields(FieldReader(*fieldsIt, source + ", " + at));
        } else {
            // The temporary empty object lives until the end of this statement, which covers the
            // whole LoadFields call.
            component->LoadFields(FieldReader(nlohmann::json::object(), source + ", " + at));
        }
        // Must come before AddComponent, which takes the component away. The spare copy is made
        // from the freshly loaded fields, before the component is attached to its object.
        if (recording) {
            std::unique_ptr<Component> loaded;
            if (component->CopiesLoadedFields()) {
                loaded = registry.Create(type);
                loaded->CopyLoadedFields(*component);
            }
            recording->nodes.back().components.push_back(
                {type, registry.Find(type), enabled, fieldsJson, source + ", " + at, std::move(loaded)});
        }
        if (const Component* added = object.AddComponent(std::move(component))) {
            // The context is stored as text because source changes back once an in-place template
            // is finished, while the path check runs later and must still name that template.
            built.push_back({added, fieldsJson, source + ", " + at});
        }
    }
}

} // namespace Brasswick::Engine
