/*
 * Sets the covered flag before raising the event, so a handler that asks IsScreenCovered already
 * finds it set.
 */
#include "game/shell/LoadingCurtain.h"

namespace Zorvex::Project {

void LoadingCurtain::NotifyScreenCovered() {
    _screenCovered = true;
    ScreenCovered.Raise();
}

} // namespace Zorvex::Project
