/*
 * Maps a challenge type to a title, a colour and an icon, and applies them to a modal's elements.
 * The three lookups switch over the same six types, so a new type with its own look needs a case
 * in each. Apply fetches the title first because its length also sets the plate's width.
 */
#include "game/ui/flow/ChallengeLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zorvex::Project::UI {

std::string_view ChallengeLook::Title(ChallengeType type) {
    switch (type) {
    case ChallengeType::Kicking: return "FIELD GOAL";
    case ChallengeType::Throwing: return "PERFECT PASSER";
    case ChallengeType::Running: return "RUNNING BACK HERO";
    case ChallengeType::ThrowingAccuracy: return "PRECISION PASSING";
    case ChallengeType::Catching: return "BEST HANDS";
    case ChallengeType::Interception: return "INSANE INTERCEPTION";
    default: return "DRIVE";
    }
}

// The pointers lead to static constants, so they stay valid and the caller must not free them.
const Engine::Color* ChallengeLook::ColorOf(ChallengeType type) {
    switch (type) {
    case ChallengeType::Kicking: return &FieldGoalChallengeColor;
    case ChallengeType::Throwing: return &PerfectPasserColor;
    case ChallengeType::Running: return &RunningBackHeroColor;
    case ChallengeType::ThrowingAccuracy: return &PrecisionPassingColor;
    case ChallengeType::Catching: return &BestHandsColor;
    case ChallengeType::Interception: return &InsaneInterceptionColor;
    default: return nullptr;
    }
}

std::shared_ptr<Engine::Sprite> ChallengeLook::IconOf(ChallengeType type, const Icons& icons) {
    switch (type) {
    case ChallengeType::Kicking: return icons.fieldGoal;
    case ChallengeType::Throwing: return icons.perfectPasser;
    case ChallengeType::Running: return icons.runningBackHero;
    case ChallengeType::ThrowingAccuracy: return icons.precisionPassing;
    case ChallengeType::Catching: return icons.bestHands;
    case ChallengeType::Interception: return icons.insaneInterception;
    default: return nullptr;
    }
}

void ChallengeLook::Apply(ChallengeType type, const Icons& icons, Engine::Text* title, Engine::Image* icon,
                          Engine::Image* background, Engine::Image* divider, Engine::RectTransform* plate) {
    const std::string_view text = Title(type);
    if (title) title->SetText(std::string(text));
    if (const Engine::Color* color = ColorOf(type)) {
        if (background) background->SetColor(*color);
        if (divider) divider->SetColor(*color);
    }
    // IconOf returns its own shared pointer, so moving it here leaves the icon set intact for
    // later calls.
    if (std::shared_ptr<Engine::Sprite> sprite = IconOf(type, icons); sprite && icon) icon->SetSprite(std::move(sprite));
    // Spaces count as characters: "FIELD GOAL" has 10, giving 10 * 52 + 200 = 720, and "DRIVE" has
    // 5, giving 460.
    if (plate) plate->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, static_cast<float>(TitleWidth(text)));
}

} // namespace Zorvex::Project::UI
