/*
 * Lets the player pick one of two characters, then a skin and a hair colour, and stores the look.
 * A character tap runs through ChooseCharacter to AnimateShowGender, whose chained callbacks hide
 * the other character, bring the chosen one forward and slide in the colour panels. Swatches
 * report through OnColorSelected and recolour both previews. Back leads from the panels to the
 * line-up, and from there off the screen. Once _leaving is set, character taps, continue and back
 * do nothing.
 */
#include "game/avatar/firstrun/FTUXGenderSelectionScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTween.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/firstrun/FTUXCharacterButton.h"
#include "game/avatar/firstrun/FTUXColorText.h"
#include "game/avatar/firstrun/FTUXSkinToneButton.h"
#include "game/avatar/firstrun/FTUXPreviews.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"

#include <fmt/format.h>

#include <any>

namespace Zorvex::Project {

namespace {

constexpr std::string_view ClassTag = "[FTUXGenderSelectionScreen]";
constexpr std::string_view RandomStream = "FTUXGenderSelection";
constexpr float SwatchTweenSeconds = 0.25f;
constexpr float PanelTweenSeconds = 0.35f;
constexpr float PanelTweenDelay = 0.15f;
constexpr float ConfirmTweenSeconds = 0.25f;
constexpr double BackButtonPause = 0.28;
constexpr double ConfirmDelay = 1.0;
constexpr double InputPauseAfterBack = 1.5;
constexpr double PreviewCleanUpDelay = 0.5;
constexpr float CharactersInSeconds = 1.0f;
// Delayed calls go by name: CancelInvoke in OnBackButtonClicked finds the pending confirm button
// by the same constant that queued it.
constexpr std::string_view ShowConfirmCall = "ShowConfirmButton";
constexpr std::string_view EnableBackCall = "EnableBackButton";
constexpr std::string_view EnableInputCall = "EnableInput";

AnalyticsManager* Analytics() { return AnalyticsManager::getInstance(); }

// Without an analytics manager the event is dropped silently, here and in StartTimed; the flow of
// the screen does not depend on it.
void EndTimed(std::string_view action, std::optional<AnalyticsParameters> parameters = std::nullopt) {
    if (AnalyticsManager* analytics = Analytics()) analytics->TrackEndTimedEvent(std::string(action), parameters);
}

void StartTimed(std::string_view action) {
    if (AnalyticsManager* analytics = Analytics()) analytics->TrackTimedEvent(std::string(action));
}

// None when the component does not sit on a RectTransform; the callers then leave out the move or
// the size and carry on.
Engine::RectTransform* RectOf(Engine::Component& component) {
    return dynamic_cast<Engine::RectTransform*>(&component.GetTransform());
}

void TweenSwatch(FTUXSkinToneButton& swatch, glm::vec2 size) {
    if (Engine::RectTransform* rect = RectOf(swatch))
        Engine::Tween::Size(*rect, size, SwatchTweenSeconds).SetEase(Engine::Ease::InOutExpo);
}

void SizeSwatchNow(FTUXSkinToneButton& swatch, glm::vec2 size) {
    if (Engine::RectTransform* rect = RectOf(swatch)) {
        // A size tween still running would write its own value over this one on its next step.
        Engine::Tween::Cancel(*rect);
        rect->SetSizeDelta(size);
    }
}

// Off the screen a panel takes no taps.
void SetPanelInteractable(Engine::RectTransform* background, bool interactable) {
    // Both flags go together: one stops the controls from reacting, the other lets taps pass
    // through to what lies behind. A panel without a CanvasGroup is left as it is.
    if (!background) return;
    if (auto* group = background->GetSceneObject().GetComponent<Engine::CanvasGroup>()) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
}

// Swatches are held by reference and may be gone, above all while the view is being destroyed;
// those are skipped.
template <class F>
void ForEach(const std::vector<Engine::Ref<FTUXSkinToneButton>>& swatches, F&& f) {
    for (const Engine::Ref<FTUXSkinToneButton>& ref : swatches)
        if (FTUXSkinToneButton* swatch = ref.Get()) f(*swatch);
}

// The names go into analytics and the log. A value outside the enumeration also ends up as
// "Generic".
const char* GenderName(UserDefines::Gender gender) {
    switch (gender) {
    case UserDefines::Gender::Boy: return "Boy";
    case UserDefines::Gender::Girl: return "Girl";
    case UserDefines::Gender::Generic: break;
    }
    return "Generic";
}

} // namespace

// ---- template settings ----

void FTUXGenderSelectionScreen::SetButtons(Engine::Button* back, Engine::Button* continueButton, Engine::Button* boy,
                                           Engine::Button* girl) {
    _backButton = back;
    _continueButton = continueButton;
    _boyButton = boy;
    _girlButton = girl;
}

void FTUXGenderSelectionScreen::SetCharacters(FTUXCharacterButton* boy, FTUXCharacterButton* girl) {
    _boy = boy;
    _girl = girl;
}

void FTUXGenderSelectionScreen::SetSkinTonePanel(Engine::RectTransform* background, Engine::Transform* panel,
                                                 Engine::TemplatePtr swatch) {
    _skinTonesBG = background;
    _skinTonesPanel = panel;
    _skinToneTemplate = std::move(swatch);
}

void FTUXGenderSelectionScreen::SetHairTonePanel(Engine::RectTransform* background, Engine::Transform* panel,
                                                 Engine::TemplatePtr swatch) {
    _hairTonesBG = background;
    _hairTonesPanel = panel;
    _hairToneTemplate = std::move(swatch);
}

// ---- lifecycle ----

void FTUXGenderSelectionScreen::OnViewCreate() {
    View::OnViewCreate();
    _gameController = GameController::Instance();
    if (Engine::Button* b = _backButton.Get()) b->OnClick().AddListener({this, &FTUXGenderSelectionScreen::OnBackButtonClicked});
    if (Engine::Button* b = _continueButton.Get())
        b->OnClick().AddListener({this, &FTUXGenderSelectionScreen::OnContinueButtonClicked});
    if (Engine::Button* b = _boyButton.Get()) {
        b->OnClick().AddListener({this, &FTUXGenderSelectionScreen::OnBoyButtonClicked});
        // Each preview is looked up below its character's button, so a missing button also means
        // no preview for that character.
        _boyPreview = FTUXPreviews::FindUnder(b->GetSceneObject());
    }
    if (Engine::Button* b = _girlButton.Get()) {
        b->OnClick().AddListener({this, &FTUXGenderSelectionScreen::OnGirlButtonClicked});
        _girlPreview = FTUXPreviews::FindUnder(b->GetSceneObject());
    }
    const Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr;
    // Both flags must be set. They are read once, here, because OnContinueButtonClicked sets them
    // itself; the member keeps telling whether the first run had been completed before this visit,
    // and that decides where continue and back lead.
    _hasCompletedFTUX = prefs && prefs->GetBool(UserDefines::Keys::CompletedFTUX, false) &&
                        prefs->GetBool(UserDefines::Keys::CompletedNewFTUX, false);
}

void FTUXGenderSelectionScreen::OnViewStart() {
    View::OnViewStart();
    if (Engine::Button* b = _continueButton.Get()) {
        // The place given in the layout is taken as the off-screen one. It must be read before
        // ShowConfirmButton moves the button, since both of that method's targets are worked out
        // from it.
        if (Engine::RectTransform* rect = RectOf(*b)) _confirmOffscreenX = rect->AnchoredPosition().x;
    }
    SetupSkinAndHairTonesButtons();
    ShowConfirmButton(false);
    AnimateCharactersIn();
    StartTimed(UserDefines::AnalyticsKeys::FTUX_GenderSelect);
}

void FTUXGenderSelectionScreen::OnViewDestroy() {
    // Stops the scale tweens of TweenAnimateIn and TweenAnimateOut, which run on this object.
    Engine::Tween::Cancel(GetSceneObject());
    if (Engine::Button* b = _backButton.Get()) b->OnClick().RemoveListener({this, &FTUXGenderSelectionScreen::OnBackButtonClicked});
    if (Engine::Button* b = _continueButton.Get())
        b->OnClick().RemoveListener({this, &FTUXGenderSelectionScreen::OnContinueButtonClicked});
    if (Engine::Button* b = _boyButton.Get()) b->OnClick().RemoveListener({this, &FTUXGenderSelectionScreen::OnBoyButtonClicked});
    if (Engine::Button* b = _girlButton.Get()) b->OnClick().RemoveListener({this, &FTUXGenderSelectionScreen::OnGirlButtonClicked});
    // Callbacks are matched by object and method, so this has to mirror the set-up exactly; one
    // left behind would call into a destroyed screen.
    ForEach(_skinTones, [this](FTUXSkinToneButton& s) { s.OnColorSelected -= {this, &FTUXGenderSelectionScreen::OnSkinToneChanged}; });
    ForEach(_hairTones, [this](FTUXSkinToneButton& s) { s.OnColorSelected -= {this, &FTUXGenderSelectionScreen::OnHairToneChanged}; });
}

void FTUXGenderSelectionScreen::OnFocusChanged(bool hasFocus) {
    // A screen on its way out keeps its input off whatever has the focus.
    if (_leaving || IsClosing()) return;
    SetInputEnabled(hasFocus);
}

Engine::TweenHandle FTUXGenderSelectionScreen::TweenAnimateIn() {
    // Set at once, so that the view is not seen at full size before the tween's first step.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    return Engine::Tween::Scale(GetSceneObject(), 1.0f, TweenTime()).SetEase(EaseInType());
}

Engine::TweenHandle FTUXGenderSelectionScreen::TweenAnimateOut() {
    return Engine::Tween::Scale(GetSceneObject(), 0.0f, TweenTime()).SetEase(EaseOutType());
}

// ---- set-up ----

void FTUXGenderSelectionScreen::SetupSkinAndHairTonesButtons() {
    // What differs between the skin and the hair panel, so that one loop can build both. swatches
    // is a reference: the loop fills _skinTones and _hairTones themselves, in the order of the
    // colour tables.
    struct Panel {
        Engine::Transform* panel;
        const Engine::TemplatePtr& source;
        const std::vector<Engine::Color>& colors;
        std::vector<Engine::Ref<FTUXSkinToneButton>>& swatches;
        bool skin;
        Engine::RectTransform* background;
        glm::vec2 hidden;
    };
    const Panel panels[] = {
        {_skinTonesPanel.Get(), _skinToneTemplate, UserDefines::AvatarSkinColorMappings(), _skinTones, true,
         _skinTonesBG.Get(), SkinPanelHidden},
        {_hairTonesPanel.Get(), _hairToneTemplate, UserDefines::AvatarHairColorMappings(), _hairTones, false,
         _hairTonesBG.Get(), HairPanelHidden},
    };
    for (const Panel& p : panels) {
        if (p.panel && p.source) {
            for (const Engine::Color& color : p.colors) {
                Engine::SceneObject* copy = GetScene().Instantiate(p.source, p.panel);
                auto* swatch = copy ? copy->GetComponent<FTUXSkinToneButton>() : nullptr;
                // A template without the swatch component gives no button: the copy is removed
                // again and takes up no number, so the names stay without gaps.
                if (!swatch) {
                    if (copy) GetScene().Destroy(copy);
                    continue;
                }
                const FTUXSkinToneButton::SelectedEvent::Callback listener =
                    p.skin ? FTUXSkinToneButton::SelectedEvent::Callback(this, &FTUXGenderSelectionScreen::OnSkinToneChanged)
                           : FTUXSkinToneButton::SelectedEvent::Callback(this, &FTUXGenderSelectionScreen::OnHairToneChanged);
                // Named by panel and place ("SkinTone1".."SkinTone8", "HairTone1".."HairTone8").
                copy->SetName(fmt::format("{}{}", p.skin ? "SkinTone" : "HairTone", p.swatches.size() + 1));
                if (p.skin) swatch->SetSkinColor(color);
                else swatch->SetHairColor(color);
                // Taking the listener off first keeps it at one; with two, a single tap would
                // select and be counted twice.
                swatch->OnColorSelected -= listener;
                swatch->OnColorSelected += listener;
                p.swatches.emplace_back(swatch);
            }
            // The grid places the swatches once; off afterwards, a growing swatch moves no other.
            if (auto* grid = p.panel->GetSceneObject().GetComponent<Engine::GridLayoutGroup>()) {
                grid->SetEnabled(true);
                if (auto* rect = dynamic_cast<Engine::RectTransform*>(p.panel)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
                grid->SetEnabled(false);
            }
        }
        // Done even when the panel has no swatches, so an incomplete layout still begins with its
        // background off the screen and deaf to taps.
        if (p.background) p.background->SetAnchoredPosition(p.hidden);
        SetPanelInteractable(p.background, false);
    }
    // After the layout pass, so that SwatchSize is the last size written.
    ForEach(_skinTones, [](FTUXSkinToneButton& s) { SizeSwatchNow(s, SwatchSize); });
    ForEach(_hairTones, [](FTUXSkinToneButton& s) { SizeSwatchNow(s, SwatchSize); });
}

// The start places must be set before Reset, which moves from wherever the character stands. Both
// slide in for one second and then fade up to full alpha.
void FTUXGenderSelectionScreen::AnimateCharactersIn() {
    if (FTUXCharacterButton* boy = _boy.Get()) {
        if (Engine::RectTransform* rect = RectOf(*boy)) rect->SetAnchoredPosition({BoyStart.x, BoyStart.y});
    }
    if (FTUXCharacterButton* girl = _girl.Get()) {
        if (Engine::RectTransform* rect = RectOf(*girl)) rect->SetAnchoredPosition({GirlStart.x, GirlStart.y});
    }
    SetPreviewExpression(_boyPreview.Get(), 0);
    SetPreviewExpression(_girlPreview.Get(), 0);
    if (FTUXCharacterButton* boy = _boy.Get()) boy->Reset(BoyRest, CharactersInSeconds);
    if (FTUXCharacterButton* girl = _girl.Get()) girl->Reset(GirlRest, CharactersInSeconds);
}

// ---- choosing a character ----

void FTUXGenderSelectionScreen::OnBoyButtonClicked() { ChooseCharacter(UserDefines::Gender::Boy); }

void FTUXGenderSelectionScreen::OnGirlButtonClicked() { ChooseCharacter(UserDefines::Gender::Girl); }

void FTUXGenderSelectionScreen::ChooseCharacter(UserDefines::Gender gender) {
    // A second tap on the character already chosen would otherwise play the whole sequence again
    // and end the timed event twice. OnBackButtonClicked sets _gender to Generic, so that the same
    // character can be picked again afterwards.
    if (_gender == gender || _leaving) return;
    _gender = gender;
    EndTimed(UserDefines::AnalyticsKeys::FTUX_GenderSelect, AnalyticsParameters{{"navigation", GenderName(gender)}});
    // One index serves both colour tables, so each character has a matching pair of default skin
    // and hair.
    const size_t index = gender == UserDefines::Gender::Boy ? BoyDefaultIndex : GirlDefaultIndex;
    // A colour the player has picked outlives a change of character; only colours not yet picked
    // follow the new character's default.
    if (!_hairColorSelected) _hairColor = UserDefines::AvatarHairColorMappings()[index];
    if (!_skinToneSelected) _skinTone = UserDefines::AvatarSkinColorMappings()[index];
    AnimateShowGender(gender);
}

void FTUXGenderSelectionScreen::AnimateShowGender(UserDefines::Gender showGender) {
    Engine::Log::Info(fmt::format("Animate gender: {0}", GenderName(showGender)));
    const bool girl = showGender == UserDefines::Gender::Girl;
    FTUXCharacterButton* hidden = girl ? _boy.Get() : _girl.Get();
    // Held as references rather than pointers, because the callbacks run after the fades and have
    // to look again whether the objects are still there.
    const Engine::Ref<FTUXCharacterButton> shown = girl ? _girl : _boy;
    const Engine::Ref<CostumePreviewButton> hiddenPreview = girl ? _boyPreview : _girlPreview;
    const Engine::Ref<CostumePreviewButton> shownPreview = girl ? _girlPreview : _boyPreview;
    // Runs when the other character has faded out. It resets that one's face, then shows the
    // chosen one; happy follows when that fade ends. With the default fade time of 0.5 s, the
    // happy face and the panels come about 1.0 s after the tap.
    auto showChosen = [this, shown, hiddenPreview, shownPreview] {
        SetPreviewExpression(hiddenPreview.Get(), 0);
        auto happy = [this, shownPreview] {
            // The pick is used as an index, so _expressionsHappy must not be empty.
            const int pick = Engine::Random::Stream(RandomStream).Range(0, static_cast<int>(_expressionsHappy.size()));
            SetPreviewExpression(shownPreview.Get(), _expressionsHappy[static_cast<size_t>(pick)]);
            ShowSkinPanel();
        };
        // A missing character has no fade to wait for, so the face and the panels follow directly.
        // Otherwise the colour choice would never open.
        if (FTUXCharacterButton* chosen = shown.Get())
            chosen->Show(happy);
        else
            happy();
    };
    if (hidden)
        hidden->Hide(showChosen);
    else
        showChosen();
    // Does not wait for the fades: swatch sizes and the colours of the previews change while the
    // characters are still moving.
    SelectSkinHairDefaults();
}

// Marks the swatch that fits the current look. With a stored colour the matching swatch is
// selected as if tapped; without one only the sizes change. Skin and hair are judged separately,
// so one may come from the preferences and the other from the default.
void FTUXGenderSelectionScreen::SelectSkinHairDefaults() {
    const Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr;
    struct Look {
        std::string_view key;
        const std::vector<Engine::Ref<FTUXSkinToneButton>>& swatches;
        bool skin;
    };
    for (const Look& look : {Look{UserDefines::Keys::AvatarHairColor, _hairTones, false}, Look{UserDefines::Keys::AvatarSkinTone, _skinTones, true}}) {
        const std::string stored = prefs ? prefs->GetString(look.key, "") : std::string();
        const Engine::Color& current = look.skin ? _skinTone : _hairColor;
        if (stored.empty()) {
            // The gender's default grows; nothing counts as chosen.
            ForEach(look.swatches, [&current, skin = look.skin](FTUXSkinToneButton& s) {
                const Engine::Color& color = skin ? s.SkinTone() : s.HairColor();
                TweenSwatch(s, FTUXColorText::SameColor(color, current) ? ChosenSwatchSize : SwatchSize);
            });
            continue;
        }
        const std::optional<Engine::Color> parsed = FTUXColorText::Parse(stored);
        // A stored text that is no colour leaves the swatches of that panel as they are, and the
        // default set by ChooseCharacter stays in force.
        if (!parsed) continue;
        for (const Engine::Ref<FTUXSkinToneButton>& ref : look.swatches) {
            FTUXSkinToneButton* swatch = ref.Get();
            if (!swatch) continue;
            // Compared in 8-bit steps, because the stored text has lost the finer part of the
            // float values. If no swatch matches, nothing is selected.
            if (!FTUXColorText::SameColor(look.skin ? swatch->SkinTone() : swatch->HairColor(), *parsed)) continue;
            // Takes the same path as a tap: it sets the chosen flag, recolours the previews,
            // reports to analytics and holds the back button for a moment.
            if (look.skin) SelectSkinButton(*swatch, true);
            else SelectHairButton(*swatch, true);
            break;
        }
    }
    // The button comes in one second after the choice, about when the panels open at the default
    // fade time. Going back within that second cancels it by name.
    Engine::Invoke(*this, ShowConfirmCall, [this] { ShowConfirmButton(true); }, ConfirmDelay);
}

// ---- panels ----

void FTUXGenderSelectionScreen::ShowSkinPanel() {
    // Switching from one character to the other with the panels open comes through here again; the
    // guard keeps the timed events from starting twice and the panels from sliding in anew.
    if (_skinPanelShown) return;
    _skinPanelShown = true;
    StartTimed(UserDefines::AnalyticsKeys::FTUX_SkinToneConfirm);
    StartTimed(UserDefines::AnalyticsKeys::FTUX_HairToneConfirm);
    // Taps count from the start of the slide, not from its end.
    SetPanelInteractable(_skinTonesBG.Get(), true);
    SetPanelInteractable(_hairTonesBG.Get(), true);
    if (Engine::RectTransform* skin = _skinTonesBG.Get())
        Engine::RectTween::AnchoredMove(*skin, SkinPanelShown, PanelTweenSeconds).SetEase(Engine::Ease::InOutBack).SetDelay(PanelTweenDelay);
    if (Engine::RectTransform* hair = _hairTonesBG.Get())
        Engine::RectTween::AnchoredMove(*hair, HairPanelShown, PanelTweenSeconds).SetEase(Engine::Ease::InOutBack).SetDelay(PanelTweenDelay);
}

void FTUXGenderSelectionScreen::HideSkinPanel() {
    // Nothing to do when the panels are already away; this pairs with the guard in ShowSkinPanel.
    if (!_skinPanelShown) return;
    _skinPanelShown = false;
    SetPanelInteractable(_skinTonesBG.Get(), false);
    SetPanelInteractable(_hairTonesBG.Get(), false);
    if (Engine::RectTransform* skin = _skinTonesBG.Get()) {
        // The slide-in may still be waiting out its delay of 0.15 s or be under way, and would
        // pull the panel back on the screen.
        Engine::Tween::Cancel(*skin);
        Engine::RectTween::AnchoredMove(*skin, SkinPanelHidden, PanelTweenSeconds).SetEase(Engine::Ease::InOutBack);
    }
    if (Engine::RectTransform* hair = _hairTonesBG.Get()) {
        Engine::Tween::Cancel(*hair);
        Engine::RectTween::AnchoredMove(*hair, HairPanelHidden, PanelTweenSeconds).SetEase(Engine::Ease::InOutBack);
    }
}

// ---- swatches ----

void FTUXGenderSelectionScreen::OnSkinToneChanged(FTUXSkinToneButton& button) { SelectSkinButton(button, true); }

void FTUXGenderSelectionScreen::OnHairToneChanged(FTUXSkinToneButton& button) { SelectHairButton(button, true); }

// Makes the colour the chosen one, gives its swatch the larger size and all others the normal one,
// and recolours both previews. A button that is not in _skinTones still sets the colour, but no
// swatch grows and the number stays as it was.
void FTUXGenderSelectionScreen::SelectSkinButton(FTUXSkinToneButton& button, bool adjustSize) {
    _skinToneSelected = true;
    _skinTone = button.SkinTone();
    DisableBackButtonBriefly();
    for (size_t i = 0; i < _skinTones.size(); ++i) {
        FTUXSkinToneButton* swatch = _skinTones[i].Get();
        if (!swatch) continue;
        const bool chosen = swatch == &button;
        if (chosen) {
            // Counted from one, in step with the swatch names: the third swatch, "SkinTone3", has
            // i = 2 and is stored as 3, which continue later reports as "confirm_3".
            _selectedSkinTone = static_cast<int32_t>(i + 1);
            if (AnalyticsManager* analytics = Analytics())
                analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::FTUX_SkinToneSelect), "skin tone", std::to_string(i + 1));
        }
        // Every swatch gets a target, so the one chosen before shrinks without having to be
        // remembered.
        TweenSwatch(*swatch, adjustSize && chosen ? ChosenSwatchSize : SwatchSize);
    }
    ApplySkinToPreviews();
}

// The counterpart of SelectSkinButton on the hair list; a change to the rules of selection belongs
// in both.
void FTUXGenderSelectionScreen::SelectHairButton(FTUXSkinToneButton& button, bool adjustSize) {
    _hairColorSelected = true;
    _hairColor = button.HairColor();
    DisableBackButtonBriefly();
    for (size_t i = 0; i < _hairTones.size(); ++i) {
        FTUXSkinToneButton* swatch = _hairTones[i].Get();
        if (!swatch) continue;
        const bool chosen = swatch == &button;
        if (chosen) {
            _selectedHairTone = static_cast<int32_t>(i + 1);
            if (AnalyticsManager* analytics = Analytics())
                analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::FTUX_HairToneSelect), "hair tone", std::to_string(i + 1));
        }
        TweenSwatch(*swatch, adjustSize && chosen ? ChosenSwatchSize : SwatchSize);
    }
    ApplyHairToPreviews();
}

// Back taps in the 0.28 s after a pick are dropped, not kept for later. That is slightly longer
// than the swatch tween of 0.25 s, so the panels do not leave in the middle of it.
void FTUXGenderSelectionScreen::DisableBackButtonBriefly() {
    _backButtonDisabled = true;
    Engine::Invoke(*this, EnableBackCall, [this] { _backButtonDisabled = false; }, BackButtonPause);
}

// ---- continue button ----

void FTUXGenderSelectionScreen::ShowConfirmButton(bool show) {
    if (show == _confirmButtonOnscreen) {
        // The first call (hiding a button that was never shown) still makes it take no taps.
        if (!show) {
            if (Engine::Button* button = _continueButton.Get()) button->SetInteractable(false);
        }
        return;
    }
    _confirmButtonOnscreen = show;
    Engine::Button* button = _continueButton.Get();
    // Takes effect before the slide: a button on its way in can already be tapped, one on its way
    // out no longer.
    if (button) button->SetInteractable(show);
    Engine::RectTransform* rect = button ? RectOf(*button) : nullptr;
    if (!rect) return;
    // A slide in the other direction may still be running and would fight over the same position.
    Engine::Tween::Cancel(*rect);
    // Both targets are fixed values worked out from the place in the layout, not from where the
    // button is now, so a slide broken off halfway does not make it drift.
    Engine::RectTween::AnchoredMoveX(*rect, show ? _confirmOffscreenX - ConfirmShift : _confirmOffscreenX, ConfirmTweenSeconds)
        .SetEase(Engine::Ease::InOutBack);
}

void FTUXGenderSelectionScreen::OnContinueButtonClicked() {
    // Without a chosen character there is no look to confirm (the button may still be on its way out).
    if (!InputEnabled() || _leaving || _gender == UserDefines::Gender::Generic) return;
    // Set before anything else, so that a second tap cannot store the look or change the mode
    // again, and OnFocusChanged does not turn the input back on.
    _leaving = true;
    SetInputEnabled(false);
    EndTimed(UserDefines::AnalyticsKeys::FTUX_Complete);
    EndTimed(UserDefines::AnalyticsKeys::FTUX_SkinToneConfirm,
             AnalyticsParameters{{"navigation", fmt::format("confirm_{0}", _selectedSkinTone)}});
    EndTimed(UserDefines::AnalyticsKeys::FTUX_HairToneConfirm,
             AnalyticsParameters{{"navigation", fmt::format("confirm_{0}", _selectedHairTone)}});

    // The data manager and the preferences are each optional; without one of them the rest of the
    // step still runs.
    if (DataManager* data = _gameController ? _gameController->DataManager() : nullptr) data->SetAvatarGender(_gender);
    if (Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr) {
        prefs->SetBool(UserDefines::Keys::CompletedFTUX, true);
        prefs->SetBool(UserDefines::Keys::CompletedNewFTUX, true);
        const std::string stored = prefs->GetString(UserDefines::Keys::AvatarCostume, DefaultCostume);
        // The costume is stored as outfit and gender joined by "_". The part before the first "_"
        // is kept and the new gender added: "Astro_Girl" becomes "Astro_Boy". Without a "_", find
        // gives npos and substr keeps the whole text.
        const std::string outfit = stored.substr(0, stored.find('_'));
        prefs->SetString(UserDefines::Keys::AvatarCostume,
                         outfit + (_gender == UserDefines::Gender::Boy ? "_Boy" : "_Girl"));
        // Written even if the player tapped no swatch: the character's default then becomes the
        // stored colour. StoreChosenColours is stricter and writes only what was picked.
        prefs->SetString(UserDefines::Keys::AvatarHairColor, FTUXColorText::Format(_hairColor));
        prefs->SetString(UserDefines::Keys::AvatarSkinTone, FTUXColorText::Format(_skinTone));
        prefs->Save();
    }
    // Put off by half a second, so the previews stay visible while the screen begins to leave.
    Engine::Invoke(*this, "CleanUpPreviews", [this] { CleanUpPreviews(); }, PreviewCleanUpDelay);

    Tandrel::ModeManager* modes = _gameController ? _gameController->ModeManager() : nullptr;
    if (!modes) {
        Engine::Log::Warning(fmt::format("{} no mode manager; the first run cannot leave", ClassTag));
        return;
    }
    // Still the value from OnViewCreate, although the flags were set just above. A player who had
    // finished the first run before goes to the room; a new one goes to the menu's default state.
    if (_hasCompletedFTUX) {
        LeaveToRoom();
    } else {
        modes->ChangeMode<MenuMode>(std::vector<std::any>{MenuState::Default});
    }
}

// Stays in the current mode and has it load the room state, where the way for a new player changes
// the mode. Without a current mode nothing happens.
void FTUXGenderSelectionScreen::LeaveToRoom() {
    Tandrel::ModeManager* modes = _gameController ? _gameController->ModeManager() : nullptr;
    if (Tandrel::Mode* mode = modes ? modes->CurrentMode() : nullptr) mode->LoadAssets(std::vector<std::any>{MenuState::MyRoom});
}

// ---- back button ----

void FTUXGenderSelectionScreen::OnBackButtonClicked() {
    // Three separate locks: the short pause after a swatch pick, the input switched off by focus
    // or an earlier back tap, and a screen already leaving.
    if (_backButtonDisabled || !InputEnabled() || _leaving) return;
    SetInputEnabled(false);
    // With the panels away the player is still at the line-up, so back means leaving the screen.
    // Otherwise it only undoes the choice of character, further down.
    if (!_skinPanelShown) {
        _leaving = true;
        EndTimed(UserDefines::AnalyticsKeys::FTUX_GenderSelect, AnalyticsParameters{{"navigation", "back"}});
        if (_hasCompletedFTUX) {
            LeaveToRoom();
            return;
        }
        Tandrel::ViewStackManager* views = _gameController ? _gameController->ViewManager() : nullptr;
        Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
        // Without a game controller, screen stack or loaded template there is nothing to show;
        // that is logged, and this screen closes all the same.
        const Engine::TemplatePtr source =
            _gameController ? _gameController->GetAsset<Engine::Template>(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen) : nullptr;
        if (screens && source) screens->Push(source);
        else Engine::Log::Warning(fmt::format("{} cannot show the team selection", ClassTag));
        // The push has closed this screen already; closing again changes nothing.
        Close(false);
        return;
    }

    // From here on back returns to the line-up. The picked colours and their flags are kept, so
    // the next character starts out with them.
    HideSkinPanel();
    _gender = UserDefines::Gender::Generic;
    // A confirm button still due to come in would offer to confirm no character.
    Engine::CancelInvoke(*this, ShowConfirmCall);
    // Without a time, Reset uses the button's own. With the defaults, the move and the fade take
    // 1.0 s together, and the input pause of 1.5 s below covers them.
    if (FTUXCharacterButton* boy = _boy.Get()) boy->Reset(BoyRest);
    if (FTUXCharacterButton* girl = _girl.Get()) girl->Reset(GirlRest);
    // Stored now so that SelectSkinHairDefaults finds the colours when the next character is
    // picked and selects their swatches again.
    StoreChosenColours();
    // Sized at once, without a tween, as the panels are sliding away; this also stops a swatch
    // that is still growing.
    ForEach(_skinTones, [](FTUXSkinToneButton& s) { SizeSwatchNow(s, SwatchSize); });
    ForEach(_hairTones, [](FTUXSkinToneButton& s) { SizeSwatchNow(s, SwatchSize); });
    ShowConfirmButton(false);
    Engine::Invoke(*this, EnableInputCall, [this] { SetInputEnabled(true); }, InputPauseAfterBack);
    // The two colour timers end as "back", and the one for the character choice starts anew, since
    // the player is choosing again.
    EndTimed(UserDefines::AnalyticsKeys::FTUX_SkinToneConfirm, AnalyticsParameters{{"navigation", "back"}});
    EndTimed(UserDefines::AnalyticsKeys::FTUX_HairToneConfirm, AnalyticsParameters{{"navigation", "back"}});
    StartTimed(UserDefines::AnalyticsKeys::FTUX_GenderSelect);
}

void FTUXGenderSelectionScreen::StoreChosenColours() {
    Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr;
    if (!prefs) return;
    // Only colours that were picked are written. Storing a default would make it look chosen, and
    // the other character would then open with it instead of its own.
    if (_hairColorSelected) prefs->SetString(UserDefines::Keys::AvatarHairColor, FTUXColorText::Format(_hairColor));
    if (_skinToneSelected) prefs->SetString(UserDefines::Keys::AvatarSkinTone, FTUXColorText::Format(_skinTone));
    prefs->Save();
}

// ---- previews ----

void FTUXGenderSelectionScreen::SetPreviewExpression(CostumePreviewButton* preview, int expression) {
    FTUXPreviews::SetExpression(preview, expression);
}

// Both previews get the colour, the hidden one too, so a change of character shows the picked look
// from the first frame. ApplyHairToPreviews does the same for the hair.
void FTUXGenderSelectionScreen::ApplySkinToPreviews() {
    FTUXPreviews::SetSkinTone(_girlPreview.Get(), _skinTone);
    FTUXPreviews::SetSkinTone(_boyPreview.Get(), _skinTone);
}

void FTUXGenderSelectionScreen::ApplyHairToPreviews() {
    FTUXPreviews::SetHairColor(_girlPreview.Get(), _hairColor);
    FTUXPreviews::SetHairColor(_boyPreview.Get(), _hairColor);
}

// Called by the delayed call from OnContinueButtonClicked; either preview may be missing, as the
// references are looked up only now.
void FTUXGenderSelectionScreen::CleanUpPreviews() {
    FTUXPreviews::CleanUp(_boyPreview.Get());
    FTUXPreviews::CleanUp(_girlPreview.Get());
}

} // namespace Zorvex::Project
