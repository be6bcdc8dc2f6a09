#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Zorvex::Project {

// A panel of the stadium screen that slides in and out along the screen's face.
class JumbotronContent : public Engine::Component {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    // From `from` (activating the panel) to `to`, linear.
    virtual void ShowContent(const glm::vec3& from, const glm::vec3& to);
    // To `to`, then the panel deactivates.
    virtual void HideContent(const glm::vec3& to);

protected:
    virtual void OnHideComplete();
    virtual void OnShowComplete() {}
};

} // namespace Zorvex::Project
