#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneService.h"
#include "engine/image/Texture2D.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Scene;

// Lets the player pick a picture from the device's album. The answer arrives later, on the frame
// thread: Picked with the picture's path, or Cancelled when the player picked nothing or there is
// no picker. One pick at a time.
class IAlbumPicker : public SceneService {
public:
    // Starts a pick, opening at `folder` where the picker can; false (logged) while one is open.
    virtual bool Open(const std::filesystem::path& folder) = 0;
    virtual bool IsOpen() const = 0;

    Event<void(const std::string&)> Picked;
    Event<void()> Cancelled;

    // The picture at `path` as a texture; none (logged) when it cannot be read or is not an image.
    static std::optional<Texture2D> LoadPicture(const std::filesystem::path& path);

    static std::unique_ptr<IAlbumPicker> MakeDesktop(Scene& scene);
};

} // namespace Engine
