/*
 * Connects the JSON reader to the resource store with two loaders, one for whole controllers and
 * one for single clip files. Both take ".json", so the asset type asked for decides which one
 * reads a file. A load views the file's bytes as text and parses them with the resource path as
 * the source name.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/resources/ResourceStore.h"

#include <string_view>

namespace Engine {

namespace {

// The view points into the context's bytes, so it must not outlive them. A leading UTF-8 byte
// order mark (three bytes) is dropped, because it is not part of the JSON.
std::string_view TextOf(const LoadContext& context) {
    std::string_view text(reinterpret_cast<const char*>(context.bytes.data()), context.bytes.size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

bool RegisterControllers(ResourceStore& store) {
    return store.RegisterLoader<AnimatorController>(
        {".json"},
        [](const LoadContext& context) -> std::shared_ptr<AnimatorController> {
            return AnimatorControllerJson::Parse(TextOf(context), context.path);
        },
        "AnimatorController");
}

bool RegisterClips(ResourceStore& store) {
    return store.RegisterLoader<AnimationClip>(
        {".json"},
        [](const LoadContext& context) -> std::shared_ptr<AnimationClip> {
            return AnimatorControllerJson::ParseClip(TextOf(context), context.path);
        },
        "AnimationClip");
}

} // namespace

bool AnimatorControllerLoader::Register(ResourceStore& store) {
    // Both calls run before the results are combined, so a refused controller loader does not keep
    // the clip loader from being registered.
    const bool controllers = RegisterControllers(store);
    const bool clips = RegisterClips(store);
    return controllers && clips;
}

// A refusal is logged by the store; the load that asked then finds no loader and says so.
void RegisterResourceLoaders(ResourceStore& store, const AnimationClip*) { (void)RegisterClips(store); }
void RegisterResourceLoaders(ResourceStore& store, const AnimatorController*) { (void)RegisterControllers(store); }

} // namespace Engine
