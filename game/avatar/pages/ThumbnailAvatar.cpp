/*
 * Prepares the avatar for a costume picture and passes outfit queries on to the costume manager.
 * Dress builds the costume id, applies it with the selected team, then resolves the saved skin and
 * hair texts through StoredColour, which picks a table default or hands the text to
 * ParseHtmlColour. No state is kept here, so each call reads the current team, preferences and
 * scene again.
 */
#include "game/avatar/pages/ThumbnailAvatar.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "framework/PrefsManager.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/themes/AvatarRoomThemeImage.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>


namespace Zorvex::Project {

std::string ThumbnailAvatar::CostumeId(const Vimble::AvatarOutfitData& outfit, UserDefines::Gender gender) {
    return fmt::format("{0}_{1}", outfit.Template, gender == UserDefines::Gender::Girl ? "Girl" : "Boy");
}

void ThumbnailAvatar::Dress(AvatarCustom* avatar, const Vimble::AvatarOutfitData& outfit, UserDefines::Gender gender, int layer) {
    if (!avatar) return;
    const std::string costume = CostumeId(outfit, gender);
    avatar->SetCostume(costume);
    avatar->RebuildOnLayer(layer);
    GameController* root = GameController::Instance();
    // The controller, its data manager and the selected team may each be null; then only the team
    // step is skipped and the dressing carries on.
    DataManager* data = root ? root->DataManager() : nullptr;
    if (const Vimble::KorvoTeamData* team = data ? data->GetSelectedTeam() : nullptr) avatar->SetTeam(team->Abbreviation);
    avatar->SetExpression(0);

    const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    // Without a preference manager the text is empty, just as for a key with nothing stored, so
    // StoredColour answers both cases with its table default.
    const std::string skin = prefs ? prefs->GetString(UserDefines::Keys::AvatarSkinTone, "") : std::string();
    const std::string hair = prefs ? prefs->GetString(UserDefines::Keys::AvatarHairColor, "") : std::string();
    if (const auto colour = StoredColour(skin, costume, UserDefines::AvatarSkinColorMappings())) avatar->SetSkinTone(*colour);
    if (const auto colour = StoredColour(hair, costume, UserDefines::AvatarHairColorMappings())) avatar->SetHairColor(*colour);
}

void ThumbnailAvatar::Pose(Engine::ObjectRenderer3D* renderer, AvatarCustom* avatar, UserDefines::AvatarPose pose) {
    if (!renderer || !avatar) return;
    if (auto* player = renderer->GetComponent<PlayAvatarAnimation>()) (void)player->SetPose(pose, avatar);
}

Engine::Color ThumbnailAvatar::BackgroundColor() {
    // With no active scene there is no theme to ask, so the result is the clear colour.
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? AvatarRoomThemeImage::BackgroundColor(*scene) : Engine::Color::Clear();
}

std::vector<int32_t> ThumbnailAvatar::NewOutfits() { return CostumeManager::Instance().GetNewOutfits(); }

bool ThumbnailAvatar::IsOwned(const Vimble::AvatarOutfitData& outfit) { return CostumeManager::Instance().IsOutfitOwned(outfit); }

void ThumbnailAvatar::MarkSeen(int32_t outfitId) { CostumeManager::Instance().RemoveOutfitFromNew(outfitId); }

std::optional<Engine::Color> ThumbnailAvatar::ParseHtmlColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    uint8_t bytes[4] = {0, 0, 0, 255};
    // Each pass turns two digits into one byte: "#FF8000" gives 255, 128 (8 * 16 + 0) and 0, and
    // alpha keeps its preset 255. Nine characters add a fourth pass that overwrites alpha. The
    // length check above keeps i / 2 within the four bytes.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = digit(text[i + 1]);
        const int low = i + 2 < text.size() ? digit(text[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return Engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

std::optional<Engine::Color> ThumbnailAvatar::StoredColour(std::string_view stored, std::string_view costumeId,
                                                           const std::vector<Engine::Color>& table) {
    if (stored.empty()) {
        // Only empty text reaches the table; malformed text gives no colour instead of a default.
        // The size check covers a table too short for the entry.
        const size_t entry = costumeId == "Generic_Boy" ? 6 : 2;
        if (entry < table.size()) return table[entry];
        return std::nullopt;
    }
    return ParseHtmlColour(stored);
}

} // namespace Zorvex::Project
