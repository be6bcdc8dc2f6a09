/*
 * Shows the selected team's names on a card and saves a picture of that card. A press on save
 * locks the button and starts the SaveCard routine, which waits for the end of the frame, maps the
 * card to screen pixels, copies them out of a capture and writes a PNG. It may then wait for the
 * storage permission before adding the picture to the device's pictures. The card number is
 * advanced only at the end, and each exit of the routine asks the overlay to leave.
 */
#include "game/ui/overlays/PlayerCardOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/overlays/OverlayActions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace Zorvex::Project::UI {

namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so each byte goes in as an unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void PlayerCardOverlay::SetParts(const Parts& parts) {
    _close = parts.close;
    _save = parts.save;
    _teamCityText = parts.teamCityText;
    _teamNicknameText = parts.teamNicknameText;
    _card = parts.card;
}

void PlayerCardOverlay::OnViewCreate() {
    if (Engine::Button* b = _close.Get()) b->OnClick().AddListener({this, &PlayerCardOverlay::OnClose});
    if (Engine::Button* b = _save.Get()) b->OnClick().AddListener({this, &PlayerCardOverlay::OnSave});
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetSelectedTeam() : nullptr;
    if (!team) {
        // The card keeps the template's texts rather than showing nothing.
        Engine::Log::Warning("[PlayerCardOverlay]OnViewCreate- No team is selected; the card keeps its own texts.");
        // The click listeners are already added by now, so close and save work without a team.
        return;
    }
    if (Engine::Text* t = _teamCityText.Get()) t->SetText(Upper(team->City));
    if (Engine::Text* t = _teamNicknameText.Get()) t->SetText(Upper(team->NickName));
}

void PlayerCardOverlay::OnViewDestroy() {
    if (Engine::Button* b = _close.Get()) b->OnClick().RemoveListener({this, &PlayerCardOverlay::OnClose});
    if (Engine::Button* b = _save.Get()) b->OnClick().RemoveListener({this, &PlayerCardOverlay::OnSave});
}

void PlayerCardOverlay::OnClose() {
    if (IsClosing()) return;
    (void)OverlayActions::PopOwnView(*this, false);
}

void PlayerCardOverlay::OnSave() {
    Engine::Button* save = _save.Get();
    // A disabled button marks a save in progress, so a second press starts no second routine. It
    // is not enabled again, as the routine ends by closing the overlay.
    if (IsClosing() || (save && !save->Interactable())) return;
    if (save) save->SetInteractable(false);
    (void)Engine::StartRoutine(*this, SaveCard(), "SaveCard");
}

PlayerCardOverlay::PixelRect PlayerCardOverlay::CardPixels(glm::vec2 cardSize, glm::vec2 cardLocal, glm::vec2 uiSize,
                                                           int screenWidth, int screenHeight) {
    // An overlay without area would divide by zero below; the empty rectangle makes SaveCard stop.
    if (uiSize.x <= 0.0f || uiSize.y <= 0.0f) return {};
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    const float cardWidth = cardSize.x / uiSize.x * w;
    const float cardHeight = cardSize.y / uiSize.y * h;
    // Local x is taken as the card's left edge, measured from the overlay's centre, and local y as
    // the offset of the card's middle. A 400 x 200 card at (-200, 0) in an 800 x 400 overlay on a
    // 1600 x 800 screen starts at (400, 200) and measures 800 x 400; the inset moves the start to
    // (402, 202).
    const float cardX = (uiSize.x * 0.5f + cardLocal.x) / uiSize.x * w;
    const float cardY = ((uiSize.y - cardSize.y) * 0.5f + cardLocal.y) / uiSize.y * h;
    const int x = static_cast<int>(std::ceil(cardX + 2.0f));
    const int y = static_cast<int>(std::ceil(cardY + 2.0f));
    const int width = static_cast<int>(cardWidth);
    const int height = static_cast<int>(cardHeight);
    // Only what lies on the screen is read.
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    // The edges are cut, not the size: with x = -50 and a width of 800 on a 1600 screen, left is 0
    // and right is 750, so 750 pixels remain.
    const int right = std::min(x + width, screenWidth);
    const int top = std::min(y + height, screenHeight);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

Engine::Routine PlayerCardOverlay::SaveCard() {
    // The frame has to be on the screen before it is read.
    co_await Engine::EndOfFrame();
    Engine::Scene& scene = GetScene();
    const Engine::Screen& screen = scene.Service<Engine::Screen>();
    // The cast is unchecked: the overlay's own object must carry a RectTransform.
    const glm::vec2 uiSize = static_cast<const Engine::RectTransform&>(GetTransform()).RectSize();
    const Engine::RectTransform* card = _card.Get();
    const PixelRect pixels = card ? CardPixels(card->RectSize(), glm::vec2(card->LocalPosition()), uiSize, screen.Width(),
                                               screen.Height())
                                  : PixelRect{};
    if (pixels.width <= 0 || pixels.height <= 0) {
        Engine::Log::Error("[PlayerCardOverlay]SaveCard- The card is not on the screen; nothing saved.");
        (void)OverlayActions::PopOwnView(*this, false);
        co_return;
    }

    // No wait may come between measuring and this capture, or the pixels could belong to a later
    // frame.
    std::shared_ptr<const Engine::Texture2D> shot = scene.Service<Engine::ScreenCapture>().CaptureNow();
    auto picture = std::make_unique<Engine::Texture2D>(pixels.width, pixels.height, "PlayerCard");
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) picture->SetPixel32(x, y, shot->GetPixel32(pixels.x + x, pixels.y + y));
    picture->Apply();
    shot.reset();

    // The first card gets number 1 and so the file MyCard1.png.
    const int number = OverlayActions::ReadInt(UserDefines::Keys::MyCards, 1);
    std::vector<uint8_t> bytes = picture->EncodeToRgbPNG();
    picture.reset();
    const auto path = scene.Service<Engine::Application>().PersistentDataPath() / fmt::format(fmt::runtime(CardFileFormat), number);
    Engine::Log::Info(fmt::format("PlayerCardOverlay - writePath: {0}", path.string()));
    // A failure returns before the number is advanced, so the next save uses the same number.
    if (bytes.empty() || !Engine::SafeFileWriter::WriteAll(path, bytes)) {
        Engine::Log::Error("[PlayerCardOverlay]SaveCard- The card could not be written; nothing saved.");
        (void)OverlayActions::PopOwnView(*this, false);
        co_return;
    }

    // The device's pictures only with the storage permission: asked for when missing.
    Engine::IPermissions& permissions = Engine::PlatformService<Engine::IPermissions>(scene);
    bool granted = permissions.IsGranted(Engine::Permission::Storage);
    if (!granted) {
        // The answer may come after this call returns. The callback holds its own share of the
        // storage, so the place it writes to stays valid even if this routine is gone by then.
        auto answer = std::make_shared<std::optional<Engine::PermissionAnswer>>();
        permissions.Request(Engine::Permission::Storage, [answer](Engine::PermissionAnswer a) { *answer = a; });
        const auto* held = answer.get();  // the local keeps it alive
        co_await Engine::WaitUntil([held] { return held->has_value(); });
        granted = **answer == Engine::PermissionAnswer::Granted;
    }
    if (granted) {
        Engine::IPicturesFolder& pictures = Engine::PlatformService<Engine::IPicturesFolder>(scene);
        const std::string title = fmt::format(fmt::runtime(GalleryTitleFormat), number);
        if (pictures.Write(title + ".png", bytes)) pictures.ScanMedia();
    } else {
        Engine::Log::Warning("[PlayerCardOverlay]SaveCard- No storage permission; the card stays out of the pictures.");
    }

    // The number moves on even when the permission was refused, because the file in the data
    // folder already uses it.
    OverlayActions::StoreInt(UserDefines::Keys::MyCards, number + 1);
    (void)OverlayActions::PopOwnView(*this, false);
}

} // namespace Zorvex::Project::UI
