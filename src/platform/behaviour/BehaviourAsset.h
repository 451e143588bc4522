#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class BehaviourNode;
class BehaviourNodeRegistry;
class ExternalBehaviour;
class SharedVariableKinds;

// A behaviour-tree file of content/behaviours/, checked whole when it is read:
//   {
//     "name": "Sniper",
//     "variables": [ { "name": "Targets", "kind": "SharedGameObjectList" },
//                    { "name": "Tries", "kind": "SharedInt", "value": 3 } ],
//     "root": { "type": "Sequence", "name": "Main", "fields": { ... },
//               "children": [ { "type": "...", ... } ] }
//   }
// Node types and variable kinds come from the registries; a node's "fields" are read by its
// LoadFields. A file that cannot be used (missing, unreadable, not JSON, an unknown node type
// or variable, a bad field, more than kMaxDepth levels or kMaxNodes nodes) gives an empty
// asset whose Error() names the file and the fault, logged once; its instances end at once
// with Failure. The registries must outlive the asset.
class BehaviourAsset {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxNodes = 4096;
    static constexpr int kMaxVariables = 256;

    // `name` is a path below <contentRoot>/behaviours without ".json" ("Enemies/Sniper");
    // it cannot leave that folder.
    static std::shared_ptr<const BehaviourAsset> Load(const std::filesystem::path& contentRoot, std::string_view name,
                                                      const BehaviourNodeRegistry& nodes,
                                                      const SharedVariableKinds& kinds);
    // The same from text already read; `source` names it in errors.
    static std::shared_ptr<const BehaviourAsset> Parse(std::string_view text, std::string source,
                                                       const BehaviourNodeRegistry& nodes,
                                                       const SharedVariableKinds& kinds);

    ~BehaviourAsset();

    const std::string& Name() const { return name; }
    const std::string& Source() const { return source; }
    const std::string& Error() const { return error; }
    bool Failed() const { return !error.empty(); }

    // A fresh instance: new nodes, new variables holding the file's values.
    std::shared_ptr<ExternalBehaviour> Instantiate() const;

private:
    struct Token {};

public:
    BehaviourAsset(Token, std::string source, const BehaviourNodeRegistry& nodes, const SharedVariableKinds& kinds);

private:
    static std::shared_ptr<BehaviourAsset> Failure(std::string source, std::string error,
                                                   const BehaviourNodeRegistry& nodes, const SharedVariableKinds& kinds);
    // Throws ContentError.
    void Build(ExternalBehaviour& behaviour) const;
    std::unique_ptr<BehaviourNode> BuildNode(const nlohmann::json& json, const std::string& where, int depth,
                                             int& count, ExternalBehaviour& behaviour) const;

    std::string source;
    std::string name;
    std::string error;
    std::unique_ptr<nlohmann::json> document;
    const BehaviourNodeRegistry* nodes;
    const SharedVariableKinds* kinds;
    std::weak_ptr<const BehaviourAsset> self;
};

} // namespace Brasswick::Engine
