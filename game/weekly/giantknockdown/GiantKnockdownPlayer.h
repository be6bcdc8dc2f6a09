#pragma once

#include "game/core/players/Player.h"

namespace Zorvex::Project {

// A giant's figure: its three moves go straight to its animator (a giant is moved by its controller,
// never by the navigation, and its falls are no tackles).
class GiantKnockdownPlayer : public Player {
public:
    void Fall();
    void GetUp();
    void SetRunning();

    void StartInit() override;

private:
    void Show(AnimState state);
};

} // namespace Zorvex::Project
