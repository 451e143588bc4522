/*
 * Turns the JSON text of a behaviour tree into a checked, shared asset and builds runnable
 * instances from it. Load reads the file and hands the text to Parse, which keeps the JSON
 * document and runs Build once on a throwaway behaviour. Instantiate runs the same Build for each
 * real behaviour, so both go through the same checks. Faults inside Build and BuildNode travel as
 * ContentError; Load and Parse turn them into a Failure asset, so their callers test Failed() for
 * these instead of catching.
 */
#include "platform/behaviour/BehaviourAsset.h"

#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/behaviour/BehaviourNode.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/DecoratorNode.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/ParentNode.h"
#include "platform/behaviour/SharedVariable.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Engine {

BehaviourAsset::BehaviourAsset(Token, std::string source, const BehaviourNodeRegistry& nodes,
                               const SharedVariableKinds& kinds)
    : source(std::move(source)), nodes(&nodes), kinds(&kinds)
{
}

BehaviourAsset::~BehaviourAsset() = default;

std::shared_ptr<BehaviourAsset> BehaviourAsset::Failure(std::string source, std::string error,
                                                        const BehaviourNodeRegistry& nodes,
                                                        const SharedVariableKinds& kinds)
{
    auto asset = std::make_shared<BehaviourAsset>(Token{}, std::move(source), nodes, kinds);
    // A non-empty error is what makes Failed() true. The document stays null here, so Build must
    // not be called on such an asset.
    asset->error = "Behaviour tree '" + asset->source + "': " + error + "; it runs as an empty tree that fails";
    asset->self = asset;
    Log::Error(asset->error);
    return asset;
}

std::shared_ptr<const BehaviourAsset> BehaviourAsset::Load(const std::filesystem::path& contentRoot,
                                                           std::string_view name, const BehaviourNodeRegistry& nodes,
                                                           const SharedVariableKinds& kinds)
{
    // For the name "Enemies/Sniper" this is "behaviours/Enemies/Sniper.json". It is made before
    // the path is resolved, so a refused name can still be reported.
    const std::string source = "behaviours/" + std::string(name) + ".json";
    std::string text;
    try {
        text = ContentFile::Read(ContentFile::Resolve(contentRoot / "behaviours", name, true));
    } catch (const ContentError& failure) {
        return Failure(source, failure.what(), nodes, kinds);
    }
    return Parse(text, source, nodes, kinds);
}

std::shared_ptr<const BehaviourAsset> BehaviourAsset::Parse(std::string_view text, std::string source,
                                                            const BehaviourNodeRegistry& nodes,
                                                            const SharedVariableKinds& kinds)
{
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return Failure(std::move(source), "not valid JSON", nodes, kinds);
    }
    if (!json.is_object()) {
        return Failure(std::move(source), "the file must hold one object", nodes, kinds);
    }
    // source is copied, not moved, because the catch below still needs it to name the file.
    auto asset = std::make_shared<BehaviourAsset>(Token{}, source, nodes, kinds);
    asset->document = std::make_unique<nlohmann::json>(std::move(json));
    // The pointer to itself is weak, since a shared one would keep the asset alive for ever.
    // Instantiate locks it to give the behaviour its asset.
    asset->self = asset;
    // Build one instance now so every fault shows at load, not in the middle of a battle.
    try {
        const auto nameField = asset->document->find("name");
        if (nameField != asset->document->end()) {
            if (!nameField->is_string()) throw ContentError("\"name\" must be text");
            asset->name = nameField->get<std::string>();
        }
        // The nodes built here point at trial as their owner, and both are gone when this block
        // ends; just the knowledge that the build works is kept.
        ExternalBehaviour trial;
        asset->Build(trial);
    } catch (const ContentError& failure) {
        return Failure(std::move(source), failure.what(), nodes, kinds);
    }
    return asset;
}

std::shared_ptr<ExternalBehaviour> BehaviourAsset::Instantiate() const
{
    auto behaviour = std::make_shared<ExternalBehaviour>();
    behaviour->asset = self.lock();
    behaviour->name = name;
    // A failed asset skips Build, leaving the instance with no nodes or variables from the file.
    if (!Failed()) {
        try {
            Build(*behaviour);
        } catch (const ContentError& failure) {
            // Checked at load; only a registry changed since could get here.
            Log::Error("Behaviour tree '" + source + "': " + failure.what());
            // Build may have stopped halfway with some variables already added, so both parts are
            // emptied to match an instance of a failed asset.
            behaviour->root.reset();
            behaviour->variables.clear();
        }
    }
    return behaviour;
}

void BehaviourAsset::Build(ExternalBehaviour& behaviour) const
{
    const nlohmann::json& json = *document;
    behaviour.variables.clear();
    // Variables come before the nodes because LoadFields binds them by name: a node built earlier
    // would find none of them. The list itself may be left out.
    if (const auto list = json.find("variables"); list != json.end()) {
        if (!list->is_array()) throw ContentError("\"variables\" must be a list");
        if (list->size() > static_cast<std::size_t>(kMaxVariables)) {
            throw ContentError("more than " + std::to_string(kMaxVariables) + " variables");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& entry = (*list)[i];
            // Positions count from 0, so the first entry is reported as "variable 0".
            const std::string where = "variable " + std::to_string(i);
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("kind")
                || !entry["kind"].is_string()) {
                throw ContentError(where + " needs a \"name\" and a \"kind\" (text)");
            }
            const std::string variableName = entry["name"].get<std::string>();
            if (variableName.empty() || variableName.size() > 128) throw ContentError(where + " has an empty or overlong name");
            // The lookup sees the entries already added, so the second of two equal names is the
            // one that throws.
            if (behaviour.GetVariable(variableName)) throw ContentError("variable '" + variableName + "' is declared twice");
            const auto value = entry.find("value");
            std::string problem;
            // A null value pointer tells the kind that the file gave no starting value. On failure
            // the reason comes back in problem.
            std::unique_ptr<SharedVariable> variable = kinds->Create(
                entry["kind"].get<std::string>(), variableName, value == entry.end() ? nullptr : &*value, problem);
            if (!variable) throw ContentError("variable '" + variableName + "': " + problem);
            behaviour.variables.push_back(std::move(variable));
        }
    }
    const auto root = json.find("root");
    if (root == json.end()) throw ContentError("no \"root\" node");
    // One counter is passed by reference through the whole recursion, so the node limit holds for
    // the tree and not for each branch.
    int count = 0;
    behaviour.root = BuildNode(*root, "root", 1, count, behaviour);
}

std::unique_ptr<BehaviourNode> BehaviourAsset::BuildNode(const nlohmann::json& json, const std::string& where,
                                                         int depth, int& count, ExternalBehaviour& behaviour) const
{
    // The root has depth 1, so level 32 is accepted and level 33 throws. Checking first also
    // bounds the recursion, whatever the file holds.
    if (depth > kMaxDepth) throw ContentError("nodes nest deeper than " + std::to_string(kMaxDepth) + " levels at " + where);
    if (++count > kMaxNodes) throw ContentError("more than " + std::to_string(kMaxNodes) + " nodes");
    if (!json.is_object()) throw ContentError(where + " must be an object");
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) throw ContentError(where + " has no \"type\" (text)");
    const std::string typeName = type->get<std::string>();
    std::unique_ptr<BehaviourNode> node = nodes->Create(typeName);
    // The name comes from the file and may be very long, so the message takes at most 128
    // characters of it.
    if (!node) throw ContentError("unknown node type '" + typeName.substr(0, 128) + "' at " + where);
    node->typeName = typeName;
    // The type name stands in until the file's own "name", if there is one, replaces it.
    node->name = typeName;
    node->owner = &behaviour;
    if (const auto nameField = json.find("name"); nameField != json.end()) {
        if (!nameField->is_string()) throw ContentError(where + " \"name\" must be text");
        node->name = nameField->get<std::string>();
    }
    // Gives a path such as "root (Sequence 'Main')"; its first child is then reported under "root
    // (Sequence 'Main') > child 0".
    const std::string here = where + " (" + typeName + " '" + node->name + "')";

    static const nlohmann::json kNoFields = nlohmann::json::object();
    const auto fields = json.find("fields");
    if (fields != json.end() && !fields->is_object()) throw ContentError(here + " \"fields\" must be an object");
    // LoadFields runs even without "fields", on an empty object, so that optional bindings still
    // get their own variable and required ones still throw.
    node->LoadFields(BehaviourFieldReader(fields == json.end() ? kNoFields : *fields,
                                          here, behaviour));

    const auto children = json.find("children");
    // size() works on any JSON type, and the list check below runs before the count is used.
    const std::size_t childCount = children == json.end() ? 0 : children->size();
    if (children != json.end() && !children->is_array()) throw ContentError(here + " \"children\" must be a list");
    auto* parent = dynamic_cast<ParentNode*>(node.get());
    if (!parent) {
        // An empty "children" list on a leaf is accepted; one entry is enough to throw.
        if (childCount > 0) throw ContentError(here + " takes no children");
        return node;
    }
    if (childCount > parent->MaxChildren()) throw ContentError(here + " takes at most one child");
    // Just decorators must have a child; another parent node may be empty.
    if (childCount == 0 && dynamic_cast<DecoratorNode*>(node.get())) throw ContentError(here + " needs a child");
    for (std::size_t i = 0; i < childCount; ++i) {
        parent->AddChild(BuildNode((*children)[i], here + " > child " + std::to_string(i), depth + 1, count, behaviour));
    }
    return node;
}

} // namespace Brasswick::Engine
