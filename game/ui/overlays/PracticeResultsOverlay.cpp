/*
 * Fills the end panel of a practice game and reports which button was pressed. The opener sets the
 * parts first, then the scores and the outcome in either order; creation hooks both buttons.
 * Replay raises its event and then pops the view, while done raises its event and leaves the panel
 * where it is.
 */
#include "game/ui/overlays/PracticeResultsOverlay.h"

#include "game/ui/overlays/OverlayActions.h"

#include <fmt/format.h>

namespace Zorvex::Project::UI {

namespace {

void Write(const Engine::Ref<Engine::Text>& text, std::string value) {
    if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(show);
}

// Pads but does not cut: 7 gives "07", while 123 stays "123".
std::string TwoDigits(int value) { return value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

} // namespace

void PracticeResultsOverlay::SetParts(const Parts& parts) {
    _scoreText = parts.scoreText;
    _highScoreText = parts.highScoreText;
    _resultText = parts.resultText;
    _loseText = parts.loseText;
    _titlesgb = parts.titles;
    _resultgb = parts.result;
    _replayButton = parts.replayButton;
    _doneButton = parts.doneButton;
}

void PracticeResultsOverlay::OnViewCreate() {
    if (Engine::Button* b = _replayButton.Get())
        b->OnClick().AddListener({this, &PracticeResultsOverlay::OnReplayButtonClicked});
    if (Engine::Button* b = _doneButton.Get()) b->OnClick().AddListener({this, &PracticeResultsOverlay::OnDoneButtonClicked});
}

void PracticeResultsOverlay::OnViewDestroy() {
    if (Engine::Button* b = _replayButton.Get())
        b->OnClick().RemoveListener({this, &PracticeResultsOverlay::OnReplayButtonClicked});
    if (Engine::Button* b = _doneButton.Get())
        b->OnClick().RemoveListener({this, &PracticeResultsOverlay::OnDoneButtonClicked});
}

void PracticeResultsOverlay::Initialize(int score, int highScore) {
    Write(_scoreText, std::to_string(score));
    Write(_highScoreText, std::to_string(highScore));
}

// The argument type picks the format: 12 and 30 are written as numbers, 12.0f and 30.0f as "12:00"
// and "30:00". A mix of int and float is ambiguous and does not compile.
void PracticeResultsOverlay::Initialize(float score, float highScore) {
    Write(_scoreText, GenerateTimeString(score));
    Write(_highScoreText, GenerateTimeString(highScore));
}

std::string PracticeResultsOverlay::GenerateTimeString(float t) {
    // The fraction is cut, not rounded: 75.5 gives whole 75, seconds 15 and hundredths 50, so
    // "15:50".
    const int whole = static_cast<int>(t);
    const int seconds = whole % 60;
    const int hundredths = static_cast<int>((t - static_cast<float>(whole)) * 100.0f);
    return TwoDigits(seconds) + ":" + TwoDigits(hundredths);
}

void PracticeResultsOverlay::SetWin(bool win) {
    // A loss leaves the result text as it is and shows the lose text instead.
    if (win) Write(_resultText, "VICTORY");
    Show(_titlesgb, win);
    Show(_resultgb, win);
    if (Engine::Text* lose = _loseText.Get()) lose->GetSceneObject().SetActive(!win);
}

void PracticeResultsOverlay::OnReplayButtonClicked() {
    // A second tap while the panel leaves would report the choice twice.
    if (IsClosing()) return;
    ReplayClicked.Raise();
    (void)OverlayActions::PopOwnView(*this, false);
}

} // namespace Zorvex::Project::UI
