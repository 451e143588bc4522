#pragma once

#include "platform/behaviour/TaskStatus.h"

#include <string>

namespace Brasswick::Engine {

class BehaviourFieldReader;
class BehaviourTree;
class ExternalBehaviour;
class GameObject;

// Base of every behaviour-tree node. A node runs across frames: OnStart when a run of it
// begins, OnUpdate once per tick until it answers something other than Running, then OnEnd.
// Leaves derive from ActionNode or ConditionalNode, inner nodes from CompositeNode or
// DecoratorNode. Node types are made by name through the BehaviourNodeRegistry.
class BehaviourNode {
public:
    virtual ~BehaviourNode() = default;
    BehaviourNode(const BehaviourNode&) = delete;
    BehaviourNode& operator=(const BehaviourNode&) = delete;

    const std::string& TypeName() const { return typeName; }
    // The node's name in the tree file (its type name when the file gives none).
    const std::string& Name() const { return name; }
    TaskStatus Status() const { return status; }

    ExternalBehaviour* Owner() const { return owner; }
    // The tree component running the node, and that component's scene object; null while the
    // node's behaviour is not on a component.
    BehaviourTree* GetTree() const;
    GameObject* GetGameObject() const;

    // Reads the node's fields from its tree file: plain values and shared-variable bindings.
    // Throws ContentError (through the reader) on a wrong value.
    virtual void LoadFields(const BehaviourFieldReader& fields);

    // One tick: starts the node when it is not running, updates it, ends it when it is done.
    TaskStatus Run();
    // Ends a running node and its running children without a result (their OnEnd runs);
    // they read Inactive afterwards.
    virtual void Abort();

protected:
    BehaviourNode() = default;

    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    // Leaves update; inner nodes run their children here.
    virtual TaskStatus Execute() { return OnUpdate(); }

private:
    friend class BehaviourAsset;
    void SetStatus(TaskStatus value);

    std::string typeName;
    std::string name;
    ExternalBehaviour* owner = nullptr;
    TaskStatus status = TaskStatus::Inactive;
};

} // namespace Brasswick::Engine
