/*
 * Shows a purchase question and passes the player's answer on. SetParts has to run before
 * OnViewCreate, which connects the two buttons it was given. Both taps meet in Answer, which takes
 * the first one, raises Confirm or Cancel and then closes the dialog.
 */
#include "game/ui/coins/PurchaseConfirmOverlay.h"

#include "framework/ui/IViewStack.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

#include <string>

namespace Zorvex::Project::UI {

namespace {

} // namespace

void PurchaseConfirmOverlay::SetParts(const Parts& parts) {
    _priceText = parts.priceText;
    _avatarImage = parts.avatarImage;
    _yes = parts.yes;
    _no = parts.no;
    _message = parts.message;
}

void PurchaseConfirmOverlay::OnViewCreate() {
    if (Engine::Button* yes = _yes.Get()) yes->OnClick().AddListener({this, &PurchaseConfirmOverlay::OnYesClicked});
    if (Engine::Button* no = _no.Get()) no->OnClick().AddListener({this, &PurchaseConfirmOverlay::OnNoClicked});
}

// Clears the buttons' whole listener lists, including listeners that other code may have added.
void PurchaseConfirmOverlay::OnViewDestroy() {
    if (Engine::Button* yes = _yes.Get()) yes->OnClick().RemoveAllListeners();
    if (Engine::Button* no = _no.Get()) no->OnClick().RemoveAllListeners();
}

void PurchaseConfirmOverlay::OnOpening() { UiSound::Play(AssetPaths::Audio::ViewAppear); }

void PurchaseConfirmOverlay::OnClosing() { UiSound::Play(AssetPaths::Audio::ViewDisappear); }

void PurchaseConfirmOverlay::SetPriceText(std::string_view text) {
    if (Engine::Text* price = _priceText.Get()) price->SetText(std::string(text));
}

void PurchaseConfirmOverlay::ShowMessage(bool show) {
    if (Engine::SceneObject* message = _message.Get()) message->SetActive(show);
}

void PurchaseConfirmOverlay::SetAvatarImage(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* image = _avatarImage.Get();
    if (!image) return;
    image->SetSprite(std::move(sprite));
    // White leaves the sprite's own colours untinted, whatever colour the template gave the empty
    // image.
    image->SetColor(Engine::Color::White());
}

void PurchaseConfirmOverlay::OnYesClicked() { Answer(Confirm); }

void PurchaseConfirmOverlay::OnNoClicked() { Answer(Cancel); }

void PurchaseConfirmOverlay::Answer(Engine::Event<void()>& answer) {
    // One answer per dialog: a second tap while it closes is not another one.
    if (_answered) return;
    // Set before the event is raised, so a listener that causes another tap cannot answer twice.
    _answered = true;
    UiSound::Play(AssetPaths::Audio::UI_Click);
    // Listeners run while the dialog is still open and may push a view of their own, so the top
    // view is looked up only afterwards.
    if (!answer.Empty()) answer();
    // Close this dialog, never another view that has come on top of it.
    Tandrel::IViewStack* stack = ParentStack();
    if (stack && stack->TopView() == this)
        stack->Pop(false);
    else
        Close(false);
}

} // namespace Zorvex::Project::UI
