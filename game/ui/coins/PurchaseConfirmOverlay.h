#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project::UI {

// A yes/no dialog with a price, a picture of the avatar and an optional message; the answer comes
// through Confirm or Cancel, exactly one of them, and the dialog then closes itself.
class PurchaseConfirmOverlay : public Tandrel::View {
public:
    Engine::Event<void()> Confirm;
    Engine::Event<void()> Cancel;

    struct Parts {
        Engine::Text* priceText = nullptr;
        Engine::Image* avatarImage = nullptr;
        Engine::Button* yes = nullptr;
        Engine::Button* no = nullptr;
        Engine::SceneObject* message = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetPriceText(std::string_view text);
    void ShowMessage(bool show);
    void SetAvatarImage(std::shared_ptr<Engine::Sprite> sprite);
    void OnYesClicked();
    void OnNoClicked();

protected:
    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnOpening() override;
    void OnClosing() override;

private:
    void Answer(Engine::Event<void()>& answer);

    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Image> _avatarImage;
    Engine::Ref<Engine::Button> _yes;
    Engine::Ref<Engine::Button> _no;
    Engine::Ref<Engine::SceneObject> _message;
    bool _answered = false;
};

} // namespace Zorvex::Project::UI
