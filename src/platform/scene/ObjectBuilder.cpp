#include "platform/scene/ObjectBuilder.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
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

constexpr int kMaxJsonDepth = 2 * ObjectBuilder::kMaxDepth + 32;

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

ObjectBuilder::ObjectBuilder(const ComponentRegistry& registry, std::string source)
    : registry(registry), source(std::move(source))
{
}

void ObjectBuilder::Fail(const std::string& where, const std::string& problem) const
{
    throw ContentError(source + (where.empty() ? "" : ", " + where) + ": " + problem);
}

nlohmann::json ObjectBuilder::Parse(const std::string& text) const
{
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
    built.clear();
    for (const auto& node : *objects) {
        BuildObject(node, scene, nullptr, "", 0);
    }
    CheckFieldPaths();
}

GameObject* ObjectBuilder::BuildTemplate(const nlohmann::json& document, Scene& scene)
{
    built.clear();
    GameObject* root = BuildObject(document, scene, nullptr, "", 0);
    CheckFieldPaths();
    return root;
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
    if (depth >= kMaxDepth) {
        Fail("object '" + parentPath + "'", "hierarchy deeper than " + std::to_string(kMaxDepth));
    }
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
    raw->activeSelf = fields.GetBool("active", true);
    raw->tag = fields.GetInt("tag", 0);
    raw->layer = fields.GetInt("layer", 0);
    if (auto it = node.find("transform"); it != node.end()) {
        LoadTransform(*it, *raw, where);
    }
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
        at = where + ", component '" + type + "'";
        std::unique_ptr<Component> component = registry.Create(type);
        if (!component) {
            Fail(at, "unknown component type '" + type + "'");
        }
        FieldReader flags(entry, source + ", " + at);
        component->enabled = flags.GetBool("enabled", true);
        const nlohmann::json* fieldsJson = nullptr;
        if (auto fieldsIt = entry.find("fields"); fieldsIt != entry.end()) {
            if (!fieldsIt->is_object()) {
                Fail(at, "field 'fields': expected an object");
            }
            fieldsJson = &*fieldsIt;
            component->LoadFields(FieldReader(*fieldsIt, source + ", " + at));
        } else {
            component->LoadFields(FieldReader(nlohmann::json::object(), source + ", " + at));
        }
        if (const Component* added = object.AddComponent(std::move(component))) {
            built.push_back({added, fieldsJson, source + ", " + at});
        }
    }
}

} // namespace Brasswick::Engine
