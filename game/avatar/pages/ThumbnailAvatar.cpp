#include "game/avatar/pages/ThumbnailAvatar.h"

#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/CostumeManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorvex::Project {

std::string ThumbnailAvatar::CostumeId(const Vimble::AvatarOutfitData& outfit, UserDefines::Gender gender) {
    return fmt::format("{0}_{1}", outfit.Template, gender == UserDefines::Gender::Girl ? "Girl" : "Boy");
}

void ThumbnailAvatar::Dress(AvatarCustom*, const Vimble::AvatarOutfitData&, UserDefines::Gender) {}

void ThumbnailAvatar::Pose(Engine::ObjectRenderer3D*, AvatarCustom*, UserDefines::AvatarPose) {}

Engine::Color ThumbnailAvatar::BackgroundColor() { return Engine::Color::Clear(); }

std::vector<int32_t> ThumbnailAvatar::NewOutfits() { return {}; }

bool ThumbnailAvatar::IsOwned(const Vimble::AvatarOutfitData& outfit) {
    const std::vector<Vimble::AvatarOutfitData> owned = CostumeManager::Instance().GetAvatarOutfitsOwned();
    return std::ranges::find(owned, outfit) != owned.end();
}

void ThumbnailAvatar::MarkSeen(int32_t) {}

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
        const size_t entry = costumeId == "Generic_Boy" ? 6 : 2;
        if (entry < table.size()) return table[entry];
        return std::nullopt;
    }
    return ParseHtmlColour(stored);
}

} // namespace Zorvex::Project
