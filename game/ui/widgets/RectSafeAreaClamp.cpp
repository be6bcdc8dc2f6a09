/*
 * Offsets the corners of its rectangle by the safe-area insets, using those given to SetSafeArea
 * or else the app's own. The insets are added to the current offsets, so a second UpdateRect would
 * apply them twice.
 */
#include "game/ui/widgets/RectSafeAreaClamp.h"

#include "engine/ui/RectTransform.h"
#include "game/data/constants/UIConstants.h"

void RectSafeAreaClamp::UpdateRect() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!rect) return;
    const Zorvex::Project::SafeAreaBuffer inset = _hasBuffer ? _buffer : Zorvex::Project::UIConstants::GetAppSafeAreaBuffer();
    if (inset.left == 0 && inset.right == 0 && inset.top == 0 && inset.bottom == 0) return;
    // A left inset of 40 with leftRatio 0.5 moves the left edge by 20.
    rect->SetOffsetMin(rect->OffsetMin() + glm::vec2(static_cast<float>(inset.left) * leftRatio,
                                                     static_cast<float>(inset.bottom) * bottomRatio));
    rect->SetOffsetMax(rect->OffsetMax() + glm::vec2(static_cast<float>(inset.right) * rightRatio,
                                                     static_cast<float>(inset.top) * topRatio));
}
