#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/View.h"
#include "game/avatar/firstrun/FTUXCharacterButton.h"
#include "game/avatar/firstrun/FTUXSkinToneButton.h"
#include "game/avatar/spawners/CostumePreviewButton.h"
#include "game/data/constants/UserDefines.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


namespace Zorvex::Project {


class GameController;

// The look picker: a boy and a girl preview side by side; choosing one fades the other out,
// brings the chosen one forward with a happy face and slides in a skin-tone and a hair-colour
// panel, whose swatches recolour both previews at once. Continue stores the gender, the gender of
// the worn costume, both colours as "#RRGGBBAA" and the first-run flags, then leaves for the home
// screen (a player who came from the room goes back there). Back before a choice leaves the
// screen; back after one returns to the line-up and keeps the chosen colours.
class FTUXGenderSelectionScreen final : public Tandrel::View {
public:
    static constexpr glm::vec2 SwatchSize{180.0f, 180.0f};
    static constexpr glm::vec2 ChosenSwatchSize{220.0f, 220.0f};
    static constexpr glm::vec2 SkinPanelHidden{-500.0f, 400.0f};
    static constexpr glm::vec2 SkinPanelShown{300.0f, 400.0f};
    static constexpr glm::vec2 HairPanelHidden{500.0f, 400.0f};
    static constexpr glm::vec2 HairPanelShown{-300.0f, 400.0f};
    static constexpr glm::vec3 BoyStart{500.0f, -1000.0f, 0.0f};
    static constexpr glm::vec3 GirlStart{-500.0f, -1000.0f, 0.0f};
    static constexpr glm::vec3 BoyRest{500.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 GirlRest{-500.0f, 0.0f, 0.0f};
    static constexpr float ConfirmShift = 315.0f;
    // Default swatch of each gender before a colour is chosen.
    static constexpr int BoyDefaultIndex = 6;
    static constexpr int GirlDefaultIndex = 2;
    static constexpr std::string_view DefaultCostume = "Generic";

    // Template settings; each may be missing.
    void SetButtons(Engine::Button* back, Engine::Button* continueButton, Engine::Button* boy, Engine::Button* girl);
    void SetCharacters(FTUXCharacterButton* boy, FTUXCharacterButton* girl);
    void SetSkinTonePanel(Engine::RectTransform* background, Engine::Transform* panel, Engine::TemplatePtr swatch);
    void SetHairTonePanel(Engine::RectTransform* background, Engine::Transform* panel, Engine::TemplatePtr swatch);

    UserDefines::Gender CurrentGender() const { return _gender; }
    const Engine::Color& CurrentSkinTone() const { return _skinTone; }
    const Engine::Color& CurrentHairColor() const { return _hairColor; }
    bool SkinPanelShownNow() const { return _skinPanelShown; }
    bool ConfirmButtonOnscreen() const { return _confirmButtonOnscreen; }
    bool HasCompletedFTUX() const { return _hasCompletedFTUX; }
    int32_t SelectedSkinTone() const { return _selectedSkinTone; }
    int32_t SelectedHairTone() const { return _selectedHairTone; }
    const std::vector<Engine::Ref<FTUXSkinToneButton>>& SkinTones() const { return _skinTones; }
    const std::vector<Engine::Ref<FTUXSkinToneButton>>& HairTones() const { return _hairTones; }
    CostumePreviewButton* BoyPreview() const { return _boyPreview.Get(); }
    CostumePreviewButton* GirlPreview() const { return _girlPreview.Get(); }

    void OnBoyButtonClicked();
    void OnGirlButtonClicked();
    void OnBackButtonClicked();
    void OnContinueButtonClicked();
    void OnSkinToneChanged(FTUXSkinToneButton& button);
    void OnHairToneChanged(FTUXSkinToneButton& button);

    void SetupSkinAndHairTonesButtons();
    void ShowConfirmButton(bool show);
    void AnimateCharactersIn();
    void AnimateShowGender(UserDefines::Gender showGender);
    void SelectSkinHairDefaults();
    void ShowSkinPanel();
    void HideSkinPanel();
    void SelectSkinButton(FTUXSkinToneButton& button, bool adjustSize);
    void SelectHairButton(FTUXSkinToneButton& button, bool adjustSize);

protected:
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnOpened() override { View::OnOpened(); }
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool hasFocus) override;
    Engine::TweenHandle TweenAnimateIn() override;
    Engine::TweenHandle TweenAnimateOut() override;

private:
    void ChooseCharacter(UserDefines::Gender gender);
    void DisableBackButtonBriefly();
    void StoreChosenColours();
    void LeaveToRoom();
    void CleanUpPreviews();
    void SetPreviewExpression(CostumePreviewButton* preview, int expression);
    void ApplySkinToPreviews();
    void ApplyHairToPreviews();

    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _boyButton;
    Engine::Ref<Engine::Button> _girlButton;
    Engine::Ref<FTUXCharacterButton> _boy;
    Engine::Ref<FTUXCharacterButton> _girl;
    Engine::Ref<Engine::RectTransform> _skinTonesBG;
    Engine::Ref<Engine::Transform> _skinTonesPanel;
    Engine::TemplatePtr _skinToneTemplate;
    Engine::Ref<Engine::RectTransform> _hairTonesBG;
    Engine::Ref<Engine::Transform> _hairTonesPanel;
    Engine::TemplatePtr _hairToneTemplate;
    UserDefines::Gender _gender = UserDefines::Gender::Generic;
    Engine::Ref<CostumePreviewButton> _boyPreview;
    Engine::Ref<CostumePreviewButton> _girlPreview;
    std::array<int32_t, 4> _expressionsHappy{0, 2, 3, 10};
    std::vector<Engine::Ref<FTUXSkinToneButton>> _skinTones;
    std::vector<Engine::Ref<FTUXSkinToneButton>> _hairTones;
    Engine::Color _skinTone;
    Engine::Color _hairColor;
    float _confirmOffscreenX = 0.0f;
    bool _skinToneSelected = false;
    bool _hairColorSelected = false;
    bool _skinPanelShown = false;
    int32_t _selectedSkinTone = 3;
    int32_t _selectedHairTone = 3;
    bool _confirmButtonOnscreen = false;
    bool _backButtonDisabled = false;
    bool _hasCompletedFTUX = false;
    // Continue and back lead away once: a second tap before the screen has gone does nothing.
    bool _leaving = false;
    GameController* _gameController = nullptr;
};

} // namespace Zorvex::Project
