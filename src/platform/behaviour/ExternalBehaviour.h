#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class BehaviourAsset;
class BehaviourNode;
class BehaviourTree;
class SharedVariable;

// One instance of a tree asset: its own nodes and its own shared variables, made by
// BehaviourAsset::Instantiate and run by a BehaviourTree component. Two units given two
// instances of one asset share nothing.
class ExternalBehaviour {
public:
    ExternalBehaviour();
    ~ExternalBehaviour();
    ExternalBehaviour(const ExternalBehaviour&) = delete;
    ExternalBehaviour& operator=(const ExternalBehaviour&) = delete;

    const std::string& Name() const { return name; }
    const std::shared_ptr<const BehaviourAsset>& Asset() const { return asset; }
    // Null for an empty tree (one that failed to load): it ends at once with Failure.
    BehaviourNode* Root() const { return root.get(); }
    // The component running it, or null.
    BehaviourTree* Tree() const { return tree; }

    std::shared_ptr<SharedVariable> GetVariable(std::string_view variableName) const;
    template <class T>
    std::shared_ptr<T> GetVariable(std::string_view variableName) const
    {
        return std::dynamic_pointer_cast<T>(GetVariable(variableName));
    }
    const std::vector<std::shared_ptr<SharedVariable>>& Variables() const { return variables; }
    // Every variable back to the value the file gave it.
    void ResetValues();

private:
    friend class BehaviourAsset;
    friend class BehaviourTree;

    std::shared_ptr<const BehaviourAsset> asset;
    std::string name;
    std::unique_ptr<BehaviourNode> root;
    std::vector<std::shared_ptr<SharedVariable>> variables;
    BehaviourTree* tree = nullptr;
};

} // namespace Brasswick::Engine
