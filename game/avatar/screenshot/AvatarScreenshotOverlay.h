#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/View.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
class Texture2D;
}

namespace Zorvex::Project {

// The preview of a screenshot ("UI/Overlays/AvatarScreenshotOverlay", on "Overlays"): the picture
// in a frame with a save and a cancel button. Saving asks the screen to write the file through
// OnSaveSelected; the screen answers with ShowSaveResult during that call. "Picture saved" shows
// (and the picture flies to the tray) only when the file was written; otherwise the overlay says
// so and closes.
class AvatarScreenshotOverlay : public Tandrel::View {
public:
    static constexpr float OPEN_TIME = 0.4f;
    static constexpr float CONTENT_DELAY = 0.35f;
    static constexpr float POP_TIME = 0.4f;
    static constexpr float TRAY_TIME = 1.0f;
    static constexpr float TRAY_TURN_DEGREES = 350.0f;
    static constexpr float SAVE_FINISHED_DELAY = 1.1f;
    static constexpr const char* SavedText = "PICTURE SAVED!";
    static constexpr const char* NotSavedText = "THE PICTURE COULD NOT BE SAVED";

    // Raised once when the player confirms, with this overlay (for ShowSaveResult).
    Engine::Event<void(AvatarScreenshotOverlay&)> OnSaveSelected;

    // Template settings.
    struct Parts {
        Engine::Button* confirmButton = nullptr;
        Engine::Button* cancelButton = nullptr;
        Engine::Image* screenshotContainer = nullptr;
        Engine::Image* screenshot = nullptr;
        Engine::RectTransform* pictureSavedOverlay = nullptr;
        Engine::RectTransform* pictureSavedText = nullptr;
        Engine::RectTransform* contentRect = nullptr;
        // The text inside pictureSavedText, which tells whether the save worked.
        Engine::Text* savedLabel = nullptr;
        std::vector<Engine::RectTransform*> hideContentPath;
    };
    void SetParts(const Parts& parts);

    void SetDisplayImage(const std::shared_ptr<Engine::Texture2D>& texture);
    // The answer of whoever saved during OnSaveSelected: whether the file was written.
    void ShowSaveResult(bool written);
    void AnimateInContent();
    void AnimateInControls();
    void OnCancelPressed();
    void OnConfirmPressed();
    void MinimizeContentToTray();
    void OnSaveFinished();

    // Whether the last confirm was answered with a written file.
    bool SaveSucceeded() const { return _saveResult; }
    bool Confirmed() const { return _confirmed; }

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool hasFocus) override;
    Engine::TweenHandle TweenAnimateIn() override;
    Engine::TweenHandle TweenAnimateOut() override;

private:
    void PopOverlay();

    Engine::Ref<Engine::Button> _confirmButton, _cancelButton;
    Engine::Ref<Engine::Image> _screenshotContainer, _screenshot;
    Engine::Ref<Engine::RectTransform> _pictureSavedOverlay, _pictureSavedText, _contentRect;
    Engine::Ref<Engine::Text> _savedLabel;
    std::vector<Engine::Ref<Engine::RectTransform>> _hideContentPath;
    bool _confirmed = false;
    bool _saveResult = false;
    bool _popped = false;
};

} // namespace Zorvex::Project
