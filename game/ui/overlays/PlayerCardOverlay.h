#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <string_view>

namespace Zorvex::Project::UI {

// A card with the selected club's city and nickname. Save reads the card's area of the screen,
// keeps it as "MyCard<n>.png" in the data folder and, with the storage permission, adds it to the
// device's pictures; then the overlay closes.
class PlayerCardOverlay final : public Tandrel::View {
public:
    static constexpr std::string_view CardFileFormat = "MyCard{0}.png";
    static constexpr std::string_view GalleryTitleFormat = "My Card {0}";

    // The screen pixels of a card: where it starts and how large it is.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const PixelRect&) const = default;
    };

    struct Parts {
        Engine::Button* close = nullptr;
        Engine::Button* save = nullptr;
        Engine::Text* teamCityText = nullptr;
        Engine::Text* teamNicknameText = nullptr;
        Engine::RectTransform* card = nullptr;
    };

    void SetParts(const Parts& parts);

    // The card's pixels on a screen of screenWidth x screenHeight, from the card's size and local
    // position in an overlay of uiSize: two pixels in from the mapped corner, then cut to the
    // screen, so a read never leaves it. Empty (0 x 0) when no part of the card is on the screen.
    static PixelRect CardPixels(glm::vec2 cardSize, glm::vec2 cardLocal, glm::vec2 uiSize, int screenWidth,
                                int screenHeight);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    void OnClose();
    void OnSave();
    Engine::Routine SaveCard();

    Engine::Ref<Engine::Button> _close;
    Engine::Ref<Engine::Button> _save;
    Engine::Ref<Engine::Text> _teamCityText;
    Engine::Ref<Engine::Text> _teamNicknameText;
    Engine::Ref<Engine::RectTransform> _card;
};

} // namespace Zorvex::Project::UI
