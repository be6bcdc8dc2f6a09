#include "engine/anim/AnimatorControllerLoader.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/resources/ResourceStore.h"

#include <string_view>

namespace Engine {

bool AnimatorControllerLoader::Register(ResourceStore& store) {
    return store.RegisterLoader<AnimatorController>(
        {".json"},
        [](const LoadContext& context) -> std::shared_ptr<AnimatorController> {
            std::string_view text(reinterpret_cast<const char*>(context.bytes.data()), context.bytes.size());
            if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
            return AnimatorControllerJson::Parse(text, context.path);
        },
        "AnimatorController");
}

} // namespace Engine
