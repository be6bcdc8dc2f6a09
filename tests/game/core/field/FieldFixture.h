#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "framework/AudioManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/core/field/Field.h"
#include "game/data/database/DataManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameMode.h"
#include "game/shell/IChallengeController.h"
#include "game/shell/MenuMode.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace FieldTesting {

using namespace Zorvex::Project;

// A game that builds nothing: the tests put the stadium in the scene themselves.
class EmptyController final : public IChallengeController {
public:
    void SpawnSceneObjects() override {}
    void Dispose() override {}
};

// The game booted headless on the shell's test screens, either left in the menus or moved on into
// a game (whose controller builds nothing), with the real stadium templates registered.
class FieldFixture : public ShellTesting::ShellFixture {
protected:
    ~FieldFixture() override { testScene.reset(); }

    void BootToMenu() {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        for (const ChallengeType type : Zorvex::Tandrel::EnumUtils::GetValues<ChallengeType>())
            root->ChallengeControllers().Register(type, [](std::shared_ptr<ChallengeGoalData>) {
                return std::make_unique<EmptyController>();
            });
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }

    void BootToGame() {
        BootToMenu();
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = ChallengeType::Running;
        root->ModeManager()->ChangeMode<GameMode>({std::any(goal), std::any(ChallengeType::Running)});
        ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    }

    Field& SpawnField() {
        const auto source = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::General::Field);
        EXPECT_TRUE(source);
        Engine::SceneObject* object = Scene().Instantiate(source);
        field = object->GetComponent<Field>();
        return *field;
    }

    // A club of the league.
    std::string Club(size_t index) const { return root->DataManager()->UlmarTeams().at(index); }

    Zorvex::Tandrel::AudioManager& Audio() { return *root->AudioManager(); }

    Field* field = nullptr;
};

} // namespace FieldTesting
