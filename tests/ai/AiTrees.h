#pragma once

// The test trees of content/behaviours/Tests/Ai/ given to a scene object, and reads of their
// variables and nodes; shared by the AI fixtures.

#include "entities/NodeControllableData.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/ParentNode.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class AiTrees {
protected:
    using BehaviourTree = Brasswick::Engine::BehaviourTree;

    // The object's tree component (one is added when it has none) given a fresh instance of the
    // test tree Tests/Ai/<name>, read through the lookup the units' profiles use; not running
    // until enabled.
    static BehaviourTree* GiveTree(Brasswick::Engine::GameObject* object, const std::string& name)
    {
        auto* tree = object->GetComponent<BehaviourTree>();
        if (!tree) tree = object->AddComponent<BehaviourTree>();
        const auto asset = Cindral::Dungeon::Entities::NodeControllableData::FindBehaviourTree("Tests/Ai/" + name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return tree;
        tree->SetExternalBehaviour(asset->Instantiate());
        tree->Initialize();
        return tree;
    }

    template <class T>
    static std::shared_ptr<T> Variable(BehaviourTree* tree, const std::string& name)
    {
        auto variable = tree->GetExternalBehaviour()->GetVariable<T>(name);
        EXPECT_NE(variable, nullptr) << name;
        return variable;
    }
    // The node of that name in the tree, as a T.
    template <class T>
    static T* NodeNamed(BehaviourTree* tree, const std::string& name)
    {
        T* found = Find<T>(tree->GetExternalBehaviour()->Root(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

private:
    template <class T>
    static T* Find(Brasswick::Engine::BehaviourNode* node, const std::string& name)
    {
        if (!node) return nullptr;
        if (node->Name() == name) {
            if (auto* typed = dynamic_cast<T*>(node)) return typed;
        }
        if (auto* parent = dynamic_cast<Brasswick::Engine::ParentNode*>(node)) {
            for (const auto& child : parent->Children()) {
                if (T* found = Find<T>(child.get(), name)) return found;
            }
        }
        return nullptr;
    }
};
