#pragma once

#include "engine/core/Time.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "tests/game/ui/flow/FlowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace HudTesting {

using namespace FlowTesting;

// The game booted to the home screen with the real HUD pushed on "Overlays", its four events
// written to `heard`.
class HudFixture : public FlowFixture {
protected:
    void OpenHud() {
        BootToHome();
        hud = Stack("Overlays")->Push<PlayNowOverlayView>(root->GetAsset<Engine::Template>(PlayNowOverlayView::TemplatePath));
        ASSERT_NE(hud, nullptr);
        hud->OnPlayAgainClicked += [this] { heard.push_back("again"); };
        hud->OnQuitClicked += [this] { heard.push_back("quit"); };
        hud->OnHelpClicked += [this] { heard.push_back("help"); };
        hud->OnSnap += [this] { heard.push_back("snap"); };
        testScene->Step(30);
    }

    // An element of the HUD by its path below the HUD's root.
    Engine::SceneObject* Element(const std::string& path) const {
        Engine::Transform* found = hud->GetTransform().Find(path);
        return found ? &found->GetSceneObject() : nullptr;
    }

    bool TapInHud(const std::string& path) {
        return Driver().Tap([this, path] { return Element(path); }, path);
    }

    // Steps until `done` or `seconds` of game time (at 60 frames a second) have run; false then.
    bool RunFor(float seconds, const std::function<bool()>& done, const std::string& what) {
        return testScene->RunUntil(done, static_cast<int>(seconds * 60.0f) + 1, what);
    }

    float TimeScale() const { return Engine::Time::TimeScale(); }

    PlayNowOverlayView* hud = nullptr;
    Journal heard;
};

} // namespace HudTesting
