#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIRoot.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "game/ui/coins/CoinShower.h"
#include "game/ui/coins/CurrencyControl.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace CoinsTesting {

using namespace Zorvex::Project;
using Zorvex::Project::UI::CoinShower;
using Zorvex::Project::UI::CurrencyControl;

// The game booted to the home screen (a test screen) on the real "UI/UICanvas" and the coin
// folder's templates, with a chosen balance.
class CoinsFixture : public ShellTesting::ShellFixture {
protected:
    void BootToHome(int32_t balance = 150) {
        RegisterTemplates(/*withCanvas=*/false);
        SetFirstRunFlags(true, true);
        Prefs().SetInt("Money", balance);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }

    DataManager& Data() { return *root->DataManager(); }
    int32_t Balance() { return Data().GetCurrencyAmount(); }

    CoinShower* SharedShower() { return dynamic_cast<CoinShower*>(root->CoinShower()); }

    // A coin counter of its own, as a screen would hold one.
    CurrencyControl& MakeCounter(const std::string& name) {
        Engine::SceneObject& object = Scene().CreateObject<Engine::RectTransform>(name);
        auto* text = object.AddComponent<Engine::Text>();
        auto* counter = object.AddComponent<CurrencyControl>();
        counter->SetAmountText(text);
        return *counter;
    }
    static std::string Shown(const CurrencyControl& counter) {
        return counter.GetSceneObject().GetComponent<Engine::Text>()->GetText();
    }
};

} // namespace CoinsTesting
