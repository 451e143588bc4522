/*
 * Gives tests a real scene node whose attribute, buff and skill containers are plain members,
 * reached directly or through the interface getters with the same result. BuffHolderScene starts
 * an application with one scene and creates such nodes in it by name.
 */
#pragma once

#include "platform/scene/SceneTestSupport.h"

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/ISkillable.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace BuffTests {

// A grid node of no side that holds buffs, attributes and skills: enough for the rules that
// read a holder's containers.
class BuffHolder : public Cindral::Dungeon::Entities::Node,
                   public virtual Cindral::Dungeon::Entities::INodeBuffable,
                   public virtual Cindral::Dungeon::Data::ISkillable {
public:
    Cindral::Dungeon::Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    // Null here and from GetPlayer is what puts the holder on no side, so rules under test must
    // accept a holder without a player.
    Cindral::Dungeon::Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Entities::Player> GetPlayer() const override { return nullptr; }
    Cindral::Dungeon::Data::BuffContainer& GetBuffs() override { return buffs; }
    Cindral::Dungeon::Data::SkillContainer& GetSkills() override { return skills; }

    Cindral::Dungeon::Data::AttributeModifierContainer attributes;
    Cindral::Dungeon::Data::BuffContainer buffs;
    Cindral::Dungeon::Data::SkillContainer skills;
};

// A scene to put holders in.
class BuffHolderScene {
public:
    BuffHolder* Holder(const char* name) { return scene->CreateGameObject(name)->AddComponent<BuffHolder>(); }

private:
    // Must stay above scene: members are initialised in declaration order, and the initialiser of
    // scene calls into app.
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Battle");
};

} // namespace BuffTests
