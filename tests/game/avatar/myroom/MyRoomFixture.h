#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "game/avatar/myroom/AvatarScreen.h"
#include "game/avatar/myroom/templates/AvatarScreenBuild.h"
#include "game/avatar/pages/AvatarPage.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/MenuState.h"
#include "game/data/database/DataManager.h"
#include "game/shell/MenuMode.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace MyRoomTesting {

using namespace Zorvex::Project;

// The whole game headless, past the first run, on the real my-room screen (the other menu screens
// are the shell's test screens); a driver taps and drags as a player does.
class MyRoomFixture : public ShellTesting::ShellFixture {
protected:
    // Outfits of the packaged catalogue the tests use.
    static constexpr int32_t Firefighter = 4;  // 300 coins, the highest sort order: first locked
    static constexpr int32_t FirefighterPrice = 300;
    static constexpr int32_t Fan2 = 2;         // free

    // Boots a boy past the first run to the menus with `balance` coins.
    void Boot(int32_t balance) {
        RegisterTemplates();
        testScene->RegisterTemplate(std::string(AssetPaths::UI::AvatarScreen), &MyRoomBuild::BuildAvatarScreen);
        SetFirstRunFlags(true, true);
        Prefs().SetInt("User_Gender", static_cast<int>(UserDefines::Gender::Boy));
        Prefs().SetInt("Money", balance);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the menus"));
    }

    // Boots and opens the my-room screen, its first page loaded. A player who owns no priced outfit
    // is shown the mystery-box hint over the screen half a second in; unless told to keep it, it is
    // put away as the box's button does.
    void OpenMyRoom(int32_t balance = 150, bool keepHint = false) {
        Boot(balance);
        OpenRoom();
        if (keepHint) return;
        ASSERT_TRUE(testScene->RunUntil([this] { return screen->LootboxFTUX() != nullptr; }, 60, "the mystery-box hint"));
        screen->ShowLootBoxFTUX(false);
        testScene->Step(2);
        ASSERT_TRUE(screen->InputEnabled());
    }

    void OpenRoom() {
        root->ModeManager()->CurrentMode()->LoadAssets(std::vector<std::any>{MenuState::MyRoom});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the my-room screen", 240));
        screen = dynamic_cast<AvatarScreen*>(Stack("Screens")->TopView());
        ASSERT_NE(screen, nullptr) << TopPath("Screens");
        ASSERT_TRUE(testScene->RunUntil([this] { return screen->InputEnabled() && screen->Page(0) && screen->Page(0)->Loaded(); },
                                        600, "the first page's thumbnails"));
    }

    // The thumbnail showing the outfit, on whichever page holds it.
    AvatarSelectorSingle* Thumbnail(int32_t outfitId) const {
        for (int p = 0; p < screen->PageCount(); ++p)
            for (AvatarSelectorSingle* thumbnail : screen->Page(p)->AvatarButtons())
                if (thumbnail && thumbnail->HasData() && thumbnail->CostumeID() == outfitId) return thumbnail;
        return nullptr;
    }

    // Taps the thumbnail of the outfit, then waits out the screen's short block after a selection.
    void TapThumbnail(int32_t outfitId) {
        ASSERT_TRUE(ui.Tap(
            [this, outfitId]() -> Engine::SceneObject* {
                AvatarSelectorSingle* thumbnail = Thumbnail(outfitId);
                Engine::Button* face = thumbnail ? thumbnail->TemplateParts().selectButton : nullptr;
                return face ? &face->GetSceneObject() : nullptr;
            },
            "the thumbnail of outfit " + std::to_string(outfitId)));
        ASSERT_TRUE(testScene->RunUntil([this] { return !screen->AvatarInputBlocked(); }, 60, "the selection block"));
    }

    void TapBuy(int32_t outfitId) {
        ASSERT_TRUE(ui.Tap(
            [this, outfitId]() -> Engine::SceneObject* {
                AvatarSelectorSingle* thumbnail = Thumbnail(outfitId);
                Engine::Button* buy = thumbnail ? thumbnail->BuyButton() : nullptr;
                return buy ? &buy->GetSceneObject() : nullptr;
            },
            "the buy button of outfit " + std::to_string(outfitId)));
    }

    int32_t Balance() const { return root->DataManager()->GetCurrencyAmount(); }
    std::string Stored(const std::string& key) { return Prefs().GetString(key); }

    // The analytics events of that name, oldest first.
    std::vector<RecordingEventAnalyticsClient::Call> Events(const std::string& name) const {
        std::vector<RecordingEventAnalyticsClient::Call> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name) found.push_back(call);
        return found;
    }

    float StripX() const { return screen->CostumeStrip()->AnchoredPosition().x; }

    AvatarScreen* screen = nullptr;
    TestSupport::UiDriver ui{*testScene};
};

} // namespace MyRoomTesting
