#pragma once

#include "game/core/plays/FactoryBridge.h"

#include <memory>

namespace Zorvex::Project {

// A factory of one play kind. Each kind supplies its own rule for the next play and makes it the
// shared current play; the series rule most follow: go on at the last play's end yard line, or
// start a new series at the default yard line when there is none or it ended at 0 (a touchdown).
template <class T>
class PlayFactory : public FactoryBridge {
public:
    using PlayType = T;

    // Makes the next play and makes it the shared current play.
    virtual std::shared_ptr<T> GeneratePlay() = 0;
    std::shared_ptr<Play> GenerateAnyPlay() final { return GeneratePlay(); }

protected:
    explicit PlayFactory(int defaultStartingLocation) : FactoryBridge(defaultStartingLocation) {}
};

} // namespace Zorvex::Project
