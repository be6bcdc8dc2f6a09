/*
 * Fills a title card with its two texts and picks one of two backgrounds from the wording of the
 * subtitle.
 */
#include "game/games/tutorials/GenericTutorialOverlay.h"

#include "engine/ui/Text.h"

namespace Zorvex::Project {

void GenericTutorialOverlay::SetElements(const Elements& e) {
    _titleText = e.titleText;
    _subText = e.subText;
    _watchBG = e.watchBG;
    _tryBG = e.tryBG;
}

Engine::Text* GenericTutorialOverlay::TitleText() const { return _titleText.Get(); }
Engine::Text* GenericTutorialOverlay::SubText() const { return _subText.Get(); }

void GenericTutorialOverlay::Init(const std::string& title, const std::string& sub) {
    if (Engine::Text* text = _titleText.Get()) text->SetText(title);
    if (Engine::Text* text = _subText.Get()) text->SetText(sub);
    // The search is case-sensitive and finds the word anywhere: "WATCH AND LEARN" shows _watchBG,
    // while "NOW YOU TRY" or an empty subtitle shows _tryBG.
    const bool watch = sub.find(WatchWord) != std::string::npos;
    if (Engine::SceneObject* background = _watchBG.Get()) background->SetActive(watch);
    if (Engine::SceneObject* background = _tryBG.Get()) background->SetActive(!watch);
}

} // namespace Zorvex::Project
