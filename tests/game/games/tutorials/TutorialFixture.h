#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "framework/ui/IViewStack.h"
#include "game/core/field/Field.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/data/constants/UIConstants.h"
#include "game/games/tutorials/BaseTutorialLogic.h"
#include "game/games/tutorials/BaseTutorialOverlayView.h"
#include "game/games/tutorials/GenericTutorialOverlay.h"
#include "tests/game/core/field/FieldFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace TutorialTesting {

using namespace Zorvex::Project;
using ShellTesting::Journal;

// A tutorial on its own, as the drive runs it: the game in its game mode (whose controller builds
// nothing), the stadium with both teams, the tutorial's formation instantiated from its template,
// activated and started with Init; what it raises is written to `heard`.
class TutorialFixture : public FieldTesting::FieldFixture {
protected:
    void SetUp() override {
        BootToGame();
        SpawnField();
        field->SetTeams(Club(0), Club(1));
        testScene->Step();
    }

    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    template <class TLogic>
    TLogic* Start(std::string_view formation) {
        const auto source = Engine::Resources::Load<Engine::Template>(formation);
        EXPECT_TRUE(source) << formation;
        Engine::SceneObject* object = source ? Scene().Instantiate(source) : nullptr;
        return object ? Start(object->GetComponent<TLogic>()) : nullptr;
    }

    // Starts a logic already in the scene (a formation built by a test's variant).
    template <class TLogic>
    TLogic* Start(TLogic* logic) {
        EXPECT_NE(logic, nullptr);
        if (!logic) return nullptr;
        logic->GetSceneObject().SetActive(false);
        logic->OnTutorialCompleted += [this](bool forced) { heard.push_back(forced ? "completed forced" : "completed"); };
        logic->OnResetClicked += [this] { heard.push_back("reset"); };
        logic->OnInteractionFailed += [this] { heard.push_back("failed"); };
        logic->GetSceneObject().SetActive(true);
        logic->Init(field, Club(0), Club(1));
        return logic;
    }

    // The HUD the tutorial pushed on "Modals", below any title card or pause menu.
    template <class TView>
    TView* Hud() const {
        std::vector<TView*> views;
        testScene->GetScene().FindObjectsOfType(views);
        for (TView* view : views)
            if (!view->IsClosing() && !view->IsClosed()) return view;
        return nullptr;
    }

    GenericTutorialOverlay* TitleCard() const {
        Zorvex::Tandrel::IViewStack* modals = Stack(UIConstants::Modals);
        auto* card = modals ? dynamic_cast<GenericTutorialOverlay*>(modals->TopView()) : nullptr;
        return card && !card->IsClosing() ? card : nullptr;
    }
    // "TITLE / SUBTITLE" of the card on top of "Modals"; empty without one.
    std::string TitleCardText() const {
        const GenericTutorialOverlay* card = TitleCard();
        return card ? card->TitleText()->GetText() + " / " + card->SubText()->GetText() : std::string();
    }

    static std::string Banner(const BaseTutorialOverlayView& hud) { return hud.BannerText()->GetText(); }
    // The callout's words while it shows; empty otherwise.
    static std::string Callout(const BaseTutorialOverlayView& hud) {
        const PlayResultsCalloutHandler* callout = hud.ResultCallout();
        if (!callout || !callout->IsShowing()) return {};
        const Engine::Transform* text = callout->GetTransform().Find("Banner/CalloutText");
        return text ? text->GetSceneObject().GetComponent<Engine::Text>()->GetText() : std::string();
    }

    // Steps with the joystick's axes held at these values (each frame, as a held stick writes
    // them) until `done`, at most `frames` frames.
    bool HoldAxes(float horizontal, float vertical, const std::function<bool()>& done, int frames, const std::string& what) {
        return testScene->RunUntil(
            [&] {
                testScene->Input().SetAxis("Horizontal", horizontal);
                testScene->Input().SetAxis("Vertical", vertical);
                return done();
            },
            frames, what);
    }
    void ReleaseAxes() {
        testScene->Input().SetAxis("Horizontal", 0.0f);
        testScene->Input().SetAxis("Vertical", 0.0f);
    }

    bool Heard(const std::string& what) const { return std::find(heard.begin(), heard.end(), what) != heard.end(); }
    int HeardCount(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }

    static constexpr int Seconds(float seconds) { return static_cast<int>(seconds * 60.0f) + 2; }

    TestSupport::UiDriver ui{*testScene};
    Journal heard;
};

} // namespace TutorialTesting
