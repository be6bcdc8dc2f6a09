#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <string>

namespace Zorvex::Project::UI {

// The end of a practice game: the score and the best score, as numbers or as times, and a
// victory or lose message. Replay tells the opener and takes the panel away; done only tells.
class PracticeResultsOverlay final : public Tandrel::View {
public:
    struct Parts {
        Engine::Text* scoreText = nullptr;
        Engine::Text* highScoreText = nullptr;
        Engine::Text* resultText = nullptr;
        Engine::Text* loseText = nullptr;
        Engine::SceneObject* titles = nullptr;
        Engine::SceneObject* result = nullptr;
        Engine::Button* replayButton = nullptr;
        Engine::Button* doneButton = nullptr;
    };

    Engine::Event<void()> ReplayClicked;
    Engine::Event<void()> DoneClicked;

    void SetParts(const Parts& parts);

    void Initialize(int score, int highScore);
    // Times in seconds.
    void Initialize(float score, float highScore);
    void SetWin(bool win);

    // "ss:hh": seconds (minutes dropped) and hundredths, each of two digits at least, in single
    // precision as the games time themselves.
    static std::string GenerateTimeString(float t);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    void OnReplayButtonClicked();
    void OnDoneButtonClicked() { DoneClicked.Raise(); }

    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _highScoreText;
    Engine::Ref<Engine::Text> _resultText;
    Engine::Ref<Engine::Text> _loseText;
    Engine::Ref<Engine::SceneObject> _titlesgb;
    Engine::Ref<Engine::SceneObject> _resultgb;
    Engine::Ref<Engine::Button> _replayButton;
    Engine::Ref<Engine::Button> _doneButton;
};

} // namespace Zorvex::Project::UI
