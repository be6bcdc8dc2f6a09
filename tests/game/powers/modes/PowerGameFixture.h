/*
 * Gives the power tests a running game with just the objects that the power modes need. EnterGame
 * boots the shell, registers a factory for PowerGameController and changes to the game mode; the
 * controller then builds field, HUD, players and ball and writes their addresses into the
 * fixture's `game`. After that, a test calls Attach to create a power mode and moves time on with
 * Step or StepSeconds. The scene owns the objects, so the pointers in `game` are valid only as
 * long as it lives.
 */
#pragma once

#include "game/core/field/Field.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/Player.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Player.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/Superpower.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/powers/templates/PowersTemplates.h"
#include "engine/nav/NavSource.h"
#include "framework/PoolManager.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PowerGameTesting {

using namespace ShellTesting;
using Zorvex::Project::Blocker;
using Zorvex::Project::Character;
using Zorvex::Project::Field;
using Zorvex::Project::Kicker;
using Zorvex::Project::Player;
using Zorvex::Project::PlayOptions;
using Zorvex::Project::Quarterback;
using Zorvex::Project::Receiver;
using Zorvex::Project::Runningback;
using Zorvex::Project::SpecialPowerButton;
using Zorvex::Project::SuperheroGameMode;
using Zorvex::Project::SuperheroModeDifficulty;
using PowerupType = Zorvex::Project::UserDefines::PowerupType;

// What a ball carrier holds: only its object is kept.
class TestBall final : public Engine::Component {};

// The pieces of a power game that a running game would have built.
struct PowerGameScene {
    Field* field = nullptr;
    Engine::SceneObject* hud = nullptr;
    // Stays null if the button's template can't be loaded or lacks the component; tests that press
    // it check this first.
    SpecialPowerButton* button = nullptr;
    Runningback* runningback = nullptr;
    Quarterback* quarterback = nullptr;
    Receiver* receiver = nullptr;
    Kicker* kicker = nullptr;
    std::vector<Player*> defenders;
    // Both sides in the order they were placed, the four attackers and then the six defenders.
    // This is the list handed to the mode.
    std::vector<Player*> players;
    TestBall* ball = nullptr;
};

// A running game's controller that builds only the small scene the power modes work on: a field
// of the real size at the origin, a HUD with the power button, four offensive players (running
// back, quarterback, receiver, kicker) and six defenders.
class PowerGameController final : public IChallengeController {
public:
    // Keeps a reference, not a copy, so that the fixture sees what is built later. The record must
    // therefore outlive this controller.
    explicit PowerGameController(PowerGameScene& built) : _built(built) {}

    void SpawnSceneObjects() override {
        Engine::Scene& scene = Engine::Scene::Active();
        // Starting from an empty record keeps a second spawn from adding to the player lists or
        // leaving old pointers behind.
        _built = PowerGameScene{};
        Engine::SceneObject& fieldObject = scene.CreateObject("Field");
        Engine::SceneObject& topLeft = scene.CreateObject("FullFieldTopLeft", &fieldObject.GetTransform());
        // The corners span 71.25 by 180. The inner pair has the same width but ends at 75 instead
        // of 90, which leaves a strip 15 deep at each end.
        topLeft.GetTransform().SetPosition({-35.625f, 0.0f, 90.0f});
        Engine::SceneObject& bottomRight = scene.CreateObject("FullFieldBottomRight", &fieldObject.GetTransform());
        bottomRight.GetTransform().SetPosition({35.625f, 0.0f, -90.0f});
        Engine::SceneObject& innerTopLeft = scene.CreateObject("InnerFieldTopLeft", &fieldObject.GetTransform());
        innerTopLeft.GetTransform().SetPosition({-35.625f, 0.0f, 75.0f});
        Engine::SceneObject& innerBottomRight = scene.CreateObject("InnerFieldBottomRight", &fieldObject.GetTransform());
        innerBottomRight.GetTransform().SetPosition({35.625f, 0.0f, -75.0f});
        // The field's slab for the figures' navigation, baked when the field is made.
        fieldObject.AddComponent<Engine::NavSource>()->SetBox({0.0f, -0.48f, 0.0f}, {80.0f, 1.0f, 180.0f});
        _built.field = fieldObject.AddComponent<Field>();
        Field::Parts parts;
        parts.fullFieldTopLeft = &topLeft;
        parts.fullFieldBottomRight = &bottomRight;
        parts.innerFieldTopLeft = &innerTopLeft;
        parts.innerFieldBottomRight = &innerBottomRight;
        _built.field->SetParts(parts);

        Engine::SceneObject* canvas = scene.Find("UICanvas");
        // Without a canvas the HUD is still made, at the top of the scene, so the modes have an
        // object to sit on.
        _built.hud = &scene.CreateObject<Engine::RectTransform>("PlayNowOverlay", canvas ? &canvas->GetTransform() : nullptr);
        const auto buttonTemplate = Engine::Resources::Load<Engine::Template>(Zorvex::Project::PowersTemplates::SpecialPowerButtonPath);
        if (buttonTemplate) {
            Engine::SceneObject* button = scene.Instantiate(buttonTemplate, &_built.hud->GetTransform());
            _built.button = button ? button->GetComponent<SpecialPowerButton>() : nullptr;
        }

        using Zorvex::Project::Templates::BuildPlayerFigure;
        // Place returns the same type that it is given, so each pointer keeps its own player class
        // while the shared lists hold plain Player pointers.
        _built.runningback = &Place(BuildPlayerFigure<Runningback>(scene, "Runningback"), {0, 0, -10}, true);
        _built.quarterback = &Place(BuildPlayerFigure<Quarterback>(scene, "Quarterback"), {0, 0, -5}, true);
        _built.receiver = &Place(BuildPlayerFigure<Receiver>(scene, "Receiver"), {15, 0, 0}, true);
        _built.kicker = &Place(BuildPlayerFigure<Kicker>(scene, "Kicker"), {-15, 0, -8}, true);
        // The defenders stand in a row at z 20, 10 apart: x runs from -25 for the first to 25 for
        // the sixth.
        for (int i = 0; i < 6; ++i)
            _built.defenders.push_back(&Place(BuildPlayerFigure<Blocker>(scene, "Defender" + std::to_string(i)),
                                              {-25.0f + 10.0f * static_cast<float>(i), 0.0f, 20.0f}, false));
        Engine::SceneObject& ball = scene.CreateObject("Ball");
        _built.ball = ball.AddComponent<TestBall>();
    }
    void Dispose() override {}

private:
    // Sets position and team, and adds the player to the common list. Placing a player twice would
    // list him twice.
    template <class T>
    T& Place(T& player, const glm::vec3& at, bool offense) {
        player.GetTransform().SetPosition(at);
        player.teamAffiliation = offense ? Character::PlayerTeam::Home : Character::PlayerTeam::Visitor;
        player.SetTeamAbbreviation(offense ? "KES" : "AMB");
        _built.players.push_back(&player);
        return player;
    }

    PowerGameScene& _built;
};

// The controller holds a reference to `game`, and members of this class are destroyed before those
// of its base. That is why the destructor has to drop the scene itself, while `game` still exists.
class PowerGameFixture : public ShellFixture {
protected:
    // The scene goes first: the game still running holds the controller's references.
    ~PowerGameFixture() override { testScene.reset(); }

    // Boots past the first run, then enters a running game built by PowerGameController.
    void EnterGame() {
        // Templates and first-run flags are set before Build, and the factory is registered after
        // it, because `root` is used for that. The factory must be in place before the mode
        // changes below.
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        // The factory runs later, when the game mode asks for a controller; it captures the
        // fixture so that the controller fills this fixture's `game`.
        root->ChallengeControllers().Register(ChallengeType::Running, [this](std::shared_ptr<ChallengeGoalData>) {
            return std::make_unique<PowerGameController>(game);
        });
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = ChallengeType::Running;
        // The challenge type must be the one registered above, or another controller would be
        // chosen.
        root->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Running});
        ASSERT_TRUE(RunUntilSettled<GameMode>("the power game"));
        // A field here shows that SpawnSceneObjects has really run.
        ASSERT_NE(game.field, nullptr);
        Step();
    }

    // Builds a new goal on each call, separate from the one the game was entered with, so a test
    // can attach modes with different powers and levels in the same game.
    std::shared_ptr<ChallengeGoalData> Goal(PowerupType power, SuperheroModeDifficulty level) const {
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = ChallengeType::Running;
        goal->userTeamPowerup = power;
        goal->superpowerModeDifficulty = level;
        return goal;
    }

    // Attaches the mode of `power` to the HUD, as a game's controller does when it loads.
    template <class TMode = SuperheroGameMode>
    TMode* Attach(PowerupType power, SuperheroModeDifficulty level = SuperheroModeDifficulty::Level1,
                  PlayOptions play = PlayOptions::RUNNING) {
        // The power and level inside the goal decide which mode is made; TMode has no influence on
        // that.
        SuperheroGameMode* mode =
            SuperheroGameMode::InitializeOnSceneObject(*game.hud, play, Goal(power, level), game.players, game.field);
        // Gives null if no mode was made or if it is not a TMode, so callers check the result
        // before using it.
        return dynamic_cast<TMode*>(mode);
    }

    void Step(int frames = 1) { testScene->Step(frames); }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame: 0.7 s
    // gives 42, even if the product falls just below it.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Objects under the field's pool of that name: the pool's size, or -1 when there is none.
    int PoolSize(std::string_view name) const {
        int found = -1;
        for (Engine::Transform* child : game.field->GetTransform().Children()) {
            const Engine::SceneObject& object = child->GetSceneObject();
            // An object already asked to go counts as gone, even while it still hangs under the
            // field.
            if (object.Name() != name || object.IsDestroyRequested()) continue;
            if (const auto* pool = object.GetComponent<Zorvex::Tandrel::PoolManager>())
                found = std::max(found, 0) + static_cast<int>(pool->Objects().size());
        }
        return found;
    }

    // Counts the player's components of type T, leaving out those already asked to be destroyed,
    // so a power that was just removed is not counted.
    template <class T>
    static int Count(const Player& player) {
        std::vector<T*> found;
        player.GetSceneObject().GetComponents(found);
        return static_cast<int>(std::count_if(found.begin(), found.end(), [](const T* c) { return !c->IsDestroyRequested(); }));
    }

    // Its pointers are null and its lists empty until EnterGame has run.
    PowerGameScene game;
};

} // namespace PowerGameTesting
