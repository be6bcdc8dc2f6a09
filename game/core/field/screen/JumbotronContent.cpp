#include "game/core/field/screen/JumbotronContent.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Zorvex::Project {

void JumbotronContent::ShowContent(const glm::vec3& from, const glm::vec3& to) {
    Engine::SceneObject& panel = GetSceneObject();
    // A slide still running (a hide just asked for) must not finish after this one and hide it.
    Engine::Tween::Cancel(panel);
    panel.GetTransform().SetLocalPosition(from);
    panel.SetActive(true);
    Engine::Tween::LocalMove(panel, to, SLIDE_SECONDS).SetEase(Engine::Ease::Linear).OnComplete({this, &JumbotronContent::OnShowComplete});
}

void JumbotronContent::HideContent(const glm::vec3& to) {
    Engine::SceneObject& panel = GetSceneObject();
    Engine::Tween::Cancel(panel);
    Engine::Tween::LocalMove(panel, to, SLIDE_SECONDS).SetEase(Engine::Ease::Linear).OnComplete({this, &JumbotronContent::OnHideComplete});
}

void JumbotronContent::OnHideComplete() { GetSceneObject().SetActive(false); }

} // namespace Zorvex::Project
