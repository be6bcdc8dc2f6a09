#pragma once

#include "engine/core/SceneService.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class Scene;

enum class Permission : uint8_t { Camera, Storage };

// How a request was answered. DeniedForGood: the player asked never to be asked again, so only the
// app's settings page can grant it now.
enum class PermissionAnswer : uint8_t { Granted, Denied, DeniedForGood };

const char* PermissionName(Permission permission);
const char* PermissionAnswerName(PermissionAnswer answer);

// The device's runtime permissions. Answers arrive later, on the frame thread, never inside Request.
class IPermissions : public SceneService {
public:
    using Answered = std::function<void(PermissionAnswer)>;

    virtual ~IPermissions() = default;
    virtual bool IsGranted(Permission permission) const = 0;
    virtual void Request(Permission permission, Answered answered) = 0;

    static std::unique_ptr<IPermissions> MakeDesktop(Scene& scene);
};

} // namespace Engine
