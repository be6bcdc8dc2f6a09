#pragma once

#include <memory>

namespace Zorvex::Project {

class Play;

// What every play factory shares with every other, whatever the play kind: the last play any of
// them made (so a series goes on where the last play ended, also from one kind to another in the
// drive) and how many factories are alive. The shared values belong to the scene the factory was
// made in; once the last factory of that scene goes, the shared play goes with it.
class FactoryBridge {
public:
    virtual ~FactoryBridge();
    FactoryBridge(const FactoryBridge&) = delete;
    FactoryBridge& operator=(const FactoryBridge&) = delete;

    // The active scene's shared values (none and 0 without an active scene).
    static std::shared_ptr<Play> CurrentPlay();
    static int FactoryCount();

    // The yard line at which a new series starts.
    int defaultStartLocation() const { return _defaultStartLocation; }
    void SetDefaultStartLocation(int yardLine) { _defaultStartLocation = yardLine; }

    // The next play of this factory's kind, seen as a plain play (for code that holds no kind).
    virtual std::shared_ptr<Play> GenerateAnyPlay() = 0;
    // Clears this factory's own counters and the shared current play.
    virtual void Reset() = 0;
    // Drops the shared current play (a logic does so when it goes).
    void ReleaseCurrentPlay();

    // The values shared by the factories of one scene.
    struct Shared {
        std::shared_ptr<Play> currentPlay;
        int factoryCount = 0;
    };

protected:
    explicit FactoryBridge(int defaultStartingLocation);

    const std::shared_ptr<Play>& SharedCurrentPlay() const { return _shared->currentPlay; }
    // Where a play that goes on from the shared current play starts: that play's end yard line,
    // also 0 after a touchdown; the default without one.
    int ContinuedStartLocation() const;
    void SetSharedCurrentPlay(std::shared_ptr<Play> play);

private:
    std::shared_ptr<Shared> _shared;
    int _defaultStartLocation = 0;
};

} // namespace Zorvex::Project
