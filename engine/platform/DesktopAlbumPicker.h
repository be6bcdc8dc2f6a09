#pragma once

#include "engine/platform/IAlbumPicker.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

// The desktop's file chooser: the first of `zenity` and `kdialog` that starts is run directly (no
// shell) with the folder as an argument, and its output read without blocking at each frame's
// input step; its exit with a path is a pick, anything else a cancel. With neither installed the
// pick is cancelled at the next frame. A chooser still open when the picker goes is asked to close, and killed if it has not
// within 0.2 s.
class DesktopAlbumPicker final : public IAlbumPicker {
public:
    // Steps in the scene's input step: install it as the scene's IAlbumPicker service. Tests pass
    // programs of their own; one named "kdialog" gets kdialog's arguments, any other zenity's.
    explicit DesktopAlbumPicker(Scene& scene, std::vector<std::string> programs = {"zenity", "kdialog"});
    DesktopAlbumPicker(const DesktopAlbumPicker&) = delete;
    DesktopAlbumPicker& operator=(const DesktopAlbumPicker&) = delete;
    ~DesktopAlbumPicker() override;

    bool Open(const std::filesystem::path& folder) override;
    bool IsOpen() const override { return _open; }

    void OnPhase(FramePhase phase) override;

private:
    bool Spawn(const std::string& program, const std::filesystem::path& folder);
    void Drain();
    void Finish(bool exitedWell);

    std::vector<std::string> _programs;
    bool _open = false;
    pid_t _child = -1;
    int _output = -1;
    std::string _read;
};

} // namespace Engine
