#pragma once

#include "engine/core/Scene.h"
#include "framework/ui/UIRoot.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/ICoinShower.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HomeTesting {

using namespace Zorvex::Project;

// A shared coin shower that only writes down each rain.
class RecordingShower final : public ICoinShower {
public:
    struct Rain {
        int32_t value;
        glm::vec3 start;
    };
    std::vector<Rain> rains;

    void MakeItRain(int32_t value, const glm::vec3& start) override { rains.push_back({value, start}); }
    void MakeItRain(int32_t value, const glm::vec3& start, const glm::vec3&) override { rains.push_back({value, start}); }
    bool IsAnimatingCoinShower() const override { return false; }
    void ShowCurrencyControl(bool) override {}
};

// The shell's scene booted to the menus on a fixed game clock, with a driver that taps as a
// player does.
class HomeFixture : public ShellTesting::ShellFixture {
protected:
    static constexpr const char* Today = "2026-03-14 10:00";

    // Boots with the shell's test templates, each path of `real` replaced by this folder's own.
    void Boot(const std::vector<std::pair<std::string_view, Engine::Template::Builder>>& real = {}) {
        RegisterTemplates();
        for (const auto& [path, builder] : real) testScene->RegisterTemplate(std::string(path), builder);
        SetFirstRunFlags(true, true);
        Build();
        root->testTime = Today;
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the menus"));
    }

    RecordingShower& AddShower() {
        Engine::Transform& canvas = Zorvex::Tandrel::UIRoot::Instance()->GetTransform();
        Engine::SceneObject& holder = Scene().CreateObject("Shower", &canvas);
        return *holder.AddComponent<RecordingShower>();
    }

    // The number of analytics events of that name, and the parameter of the last one.
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& call : eventClient->Calls()) count += call.name == name;
        return count;
    }
    std::string LastParameter(const std::string& name, const std::string& key) const {
        std::string value;
        for (const auto& call : eventClient->Calls())
            if (call.name == name && call.parameters.find(key) != call.parameters.end()) value = call.parameters.at(key);
        return value;
    }

    TestSupport::UiDriver ui{*testScene};
};

} // namespace HomeTesting
