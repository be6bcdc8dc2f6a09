#pragma once

#include "game/core/logic/ChallengeLogicBase.h"
#include "game/core/plays/PlayFactory.h"

#include <memory>

namespace Zorvex::Project {

// A game's scene logic for the play kind T (RunningPlay, ThrowingPlay, KickingPlay,
// InterceptionPlay): owns the game's factory and the play in progress. All the flow is in
// ChallengeLogicBase; this adds only the kind.
template <class T>
class ChallengeLogic : public ChallengeLogicBase {
public:
    using PlayType = T;
    using Factory = PlayFactory<T>;

    // Called once by the controller right after instantiating the logic's template.
    void Initialize(Field* newField, std::unique_ptr<Factory> playFactory, std::shared_ptr<ChallengeGoalData> newData,
                    bool isDrive) {
        _playFactory = std::move(playFactory);
        InitializeBase(newField, _playFactory.get(), std::move(newData), isDrive);
    }

    // Makes and places the next play.
    virtual std::shared_ptr<T> SetupPlay() = 0;
    Play* SetupAnyPlay() final { return SetupPlay().get(); }

    Factory* playFactory() const { return _playFactory.get(); }
    const std::shared_ptr<T>& currentPlay() const { return _currentPlay; }
    Play* currentAnyPlay() const final { return _currentPlay.get(); }

    void OnDestroy() override {
        ChallengeLogicBase::OnDestroy();
        ForgetFactory();
        _playFactory.reset();
    }

protected:
    // The next play from the factory becomes the play in progress; none without a factory.
    std::shared_ptr<T> GenerateCurrentPlay() {
        _currentPlay = _playFactory ? _playFactory->GeneratePlay() : nullptr;
        return _currentPlay;
    }
    void SetCurrentPlay(std::shared_ptr<T> play) { _currentPlay = std::move(play); }

private:
    std::unique_ptr<Factory> _playFactory;
    std::shared_ptr<T> _currentPlay;
};

} // namespace Zorvex::Project
