/*
 * Loads a script and plays its steps into the running scene. Load reads the file and passes the
 * text to Parse, which lifts the date out of the steps; Attach writes the preferences and books
 * the first Tick. A Tick runs steps until one needs another frame, then books itself for the next,
 * so `_next`, `_stepFrames` and `_stage` carry the progress between frames. The booked call holds
 * `this`, so the player must stay at one address from Attach on. A failure makes Finished true,
 * which ends the booking.
 */
#include "app/ScriptPlayer.h"

#include "app/AppOptions.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/Touch.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/TapProbe.h"
#include "game/GameStartup.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// Whether `t`'s own name and its ancestors' names end with the path's parts.
bool EndsWithPath(const Engine::Transform& t, const std::vector<std::string_view>& parts) {
    // Compares from the last part upwards: for Tile_Running/PlayButton the object itself must be
    // PlayButton and its parent Tile_Running. A path with more parts than there are ancestors runs
    // into a null parent and does not match.
    const Engine::Transform* at = &t;
    for (size_t i = parts.size(); i-- > 0; at = at->Parent())
        if (!at || at->GetSceneObject().Name() != parts[i]) return false;
    return true;
}

const Engine::SceneObject* FindIn(const Engine::Transform& t, const std::vector<std::string_view>& parts) {
    // An inactive object hides its whole subtree from the search. A parent is tried before its
    // children, and children in their order, so the first match wins when several share a name.
    if (!t.GetSceneObject().IsActiveInHierarchy()) return nullptr;
    if (EndsWithPath(t, parts)) return &t.GetSceneObject();
    for (const Engine::Transform* child : t.Children())
        if (const Engine::SceneObject* found = FindIn(*child, parts)) return found;
    return nullptr;
}

// The first active object whose name, with its parents' names before it, ends with `path`
// ("PlayButton", "Tile_Running/PlayButton").
const Engine::SceneObject* FindElement(const Engine::Scene& scene, std::string_view path) {
    // The parts are views into `path`, so they hold no longer than it does. A leading slash makes
    // an empty first part, which then has to match a parent's name.
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    for (const Engine::Transform* root : scene.Roots())
        if (const Engine::SceneObject* found = FindIn(*root, parts)) return found;
    return nullptr;
}

} // namespace

std::optional<ScriptPlayer> ScriptPlayer::Load(const std::filesystem::path& file, std::string& error) {
    const auto refuse = [&](const std::string& why) {
        error = "cannot read the script " + file.string() + ": " + why;
        return std::nullopt;
    };
    // Non-blocking, so a FIFO with no writer is refused below instead of waiting for one for good
    // (a signal could not end the wait: the loop that answers signals has not started yet).
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(std::strerror(errno));
    // Closes the file on each of the returns below, refusals included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refuse(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder");
    // A device or a pipe may never end (/dev/zero would fill the memory).
    if (!S_ISREG(info.st_mode)) return refuse("it is not a regular file");
    const auto tooLarge = [&](uintmax_t size) {
        return refuse(fmt::format("it is {} bytes, more than the {} a script may have", size, MaxFileBytes));
    };
    // Refuses by the size on record before anything is read or a buffer is made.
    if (static_cast<uintmax_t>(info.st_size) > MaxFileBytes) return tooLarge(static_cast<uintmax_t>(info.st_size));
    // One byte past the limit tells a file that grew meanwhile.
    std::string text(MaxFileBytes + 1, '\0');
    size_t got = 0;
    // One read may bring fewer bytes than asked for, so it goes on until the buffer is full or the
    // file ends. A read broken off by a signal is tried again.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > MaxFileBytes) return tooLarge(got);
    text.resize(got);
    return Parse(text, error);
}

std::optional<ScriptPlayer> ScriptPlayer::Parse(const std::string& text, std::string& error) {
    auto steps = ScriptParser::Parse(text, error);
    if (!steps) return std::nullopt;
    ScriptPlayer player;
    // A date holds from before the game starts, wherever its line stands: it is no step.
    for (ScriptParser::Step& step : *steps) {
        if (step.kind != Kind::Date) {
            player._steps.push_back(std::move(step));
            continue;
        }
        const auto bad = [&](const std::string& why) {
            error = fmt::format("script line {}: {}", step.line, why);
            return std::nullopt;
        };
        // A second date line is an error even when it names the same day.
        if (player._date) return bad("the date is set once");
        player._date = AppOptions::ParseDate(step.text);
        if (!player._date) return bad(std::string("date takes ") + AppOptions::DateFormatHint);
    }
    return player;
}

void ScriptPlayer::Attach(Engine::Scene& scene) {
    _scene = &scene;
    auto* store = scene.FindService<Engine::PrefsStore>();
    // Goes through all steps before the first is played, so a pref line is written up front even
    // when it stands after a wait.
    for (const Step& step : _steps) {
        if (step.kind != Kind::PrefInt && step.kind != Kind::PrefString) continue;
        if (!store) {
            // The failure makes Finished true, and main's stop check then ends the run; nothing
            // has been booked by then.
            Fail(step, "the game has no preferences store to write to");
            return;
        }
        if (step.kind == Kind::PrefInt) store->SetInt(step.name, step.number);
        if (step.kind == Kind::PrefString) store->SetString(step.name, step.text);
    }
    Schedule(scene.GetTime().frameCount() + 1);
}

void ScriptPlayer::Schedule(int64_t frame) {
    // Books a single frame; Tick has to book the next one for the script to go on.
    _scene->Service<Engine::InputSystem>().Get().Script().At(frame).Do([this](Engine::Input& input) { Tick(input); });
}

void ScriptPlayer::Tick(Engine::Input& input) {
    const int64_t frame = input.FrameNumber();
    // Steps that need no further frame run on in the same one, so two key lines in a row are both
    // pressed in one frame.
    while (!Finished()) {
        const Step& step = _steps[_next];
        if (!Run(step, input, frame)) {
            // Counts the frames that ended with the step undone, so it is 0 in the first. A "wait
            // 3" starting in frame 10 sees 0, 1 and 2 in frames 10 to 12 and is done in 13, where
            // the next step starts.
            ++_stepFrames;
            break;
        }
        ++_next;
        _stepFrames = 0;
        _stage = 0;
        // Forgetting the element makes a following tap on it wait for two settled frames again.
        // `_seenAt` may stay, as it counts only together with a matching id.
        _seenId = {};
    }
    if (!Finished()) Schedule(frame + 1);
}

bool ScriptPlayer::Run(const Step& step, Engine::Input& input, int64_t frame) {
    switch (step.kind) {
    case Kind::PrefInt:
    case Kind::PrefString:
    case Kind::Date:
        return true;  // applied before the game started
    case Kind::Wait:
        return _stepFrames >= step.number;
    case Kind::TapAt:
        // The touch goes down in one frame and up in the next, so the game sees both phases in
        // frames of their own.
        if (_stage == 0) {
            input.InjectTouch(0, Engine::TouchPhase::Began, step.from);
            _stage = 1;
            return false;
        }
        input.InjectTouch(0, Engine::TouchPhase::Ended, step.from);
        return true;
    case Kind::TapElement: {
        // Comes before the search, so the finger is lifted where it went down even when the
        // element has moved or gone since.
        if (_stage == 1) {
            input.InjectTouch(0, Engine::TouchPhase::Ended, _seenAt);
            return true;
        }
        // Tappable in two frames running at one place: a view just pushed is still settling.
        const Engine::SceneObject* element = FindElement(*_scene, step.name);
        if (element && Engine::TapProbe::Reaches(*_scene, *element)) {
            const glm::vec2 at = Engine::TapProbe::Centre(*element);
            // The place must be exactly the same, so a moving element keeps starting over. Seen at
            // (100, 200) in frames 5 and 6, it is touched in 6 and let go in 7.
            if (_seenId == element->Id() && at == _seenAt) {
                input.InjectTouch(0, Engine::TouchPhase::Began, at);
                _stage = 1;
                return false;
            }
            _seenId = element->Id();
            _seenAt = at;
        } else {
            _seenId = {};
        }
        // Checked after the attempt, so a tap that succeeds in the last frame still counts. A
        // limit of N gives N + 1 tries, since the first has a count of 0.
        if (_stepFrames >= step.number) Fail(step, fmt::format("no tappable \"{}\" within {} frames", step.name, step.number));
        return false;
    }
    case Kind::WaitFor: {
        const Engine::SceneObject* element = FindElement(*_scene, step.name);
        // The element has to be active but need not be reachable by a tap, unlike in TapElement.
        if (element && element->IsActiveInHierarchy()) return true;
        if (_stepFrames >= step.number) Fail(step, fmt::format("no \"{}\" shown within {} frames", step.name, step.number));
        return false;
    }
    case Kind::WaitMode:
        if (Zorvex::Project::GameStartup::CurrentModeName(*_scene) == step.name) return true;
        if (_stepFrames >= step.number) Fail(step, fmt::format("not in {} within {} frames", step.name, step.number));
        return false;
    // Scripted for this frame, so they take effect in it; a hold's end lets go only of what that
    // hold set.
    case Kind::HoldAxis:
        // The step is done at once while the hold goes on, so the next step starts alongside it.
        // That lets an axis and a button be held together; a script that wants the hold over first
        // needs a wait after it.
        input.Script().At(frame).HoldAxis(step.name, step.value, step.number);
        return true;
    case Kind::HoldButton:
        input.Script().At(frame).Hold(step.name, step.number);
        return true;
    case Kind::Key: {
        // As the keyboard in a window: the key, and the axis or button it is bound to.
        const Engine::InputScript::Frame now = input.Script().At(frame);
        now.Press(step.key);
        const Engine::KeyBindings::Control control = Engine::KeyBindings::ControlOf(step.key);
        // An empty name means the key is bound to no axis; the button below is asked for in the
        // same way. Both last one frame, like a short press.
        if (const std::string_view axis = Engine::KeyBindings::AxisOf(control); !axis.empty())
            now.HoldAxis(axis, Engine::KeyBindings::DirectionOf(control), 1);
        if (const std::string_view button = Engine::KeyBindings::ButtonOf(control); !button.empty()) now.Hold(button, 1);
        return true;
    }
    case Kind::Drag: {
        if (_stage == 0) {
            input.InjectTouch(0, Engine::TouchPhase::Began, step.from);
            _stage = 1;
            return false;
        }
        // Stages 1 to `number` each move the touch by an equal share. From x = 0 to 100 in 4
        // frames it goes to 25, 50, 75 and 100; with the touch down before and up after, the drag
        // spans 6 frames.
        if (_stage <= step.number) {
            const float t = static_cast<float>(_stage) / static_cast<float>(step.number);
            input.InjectTouch(0, Engine::TouchPhase::Moved, step.from + (step.to - step.from) * t);
            ++_stage;
            return false;
        }
        input.InjectTouch(0, Engine::TouchPhase::Ended, step.to);
        return true;
    }
    }
    return true;
}

void ScriptPlayer::Fail(const Step& step, const std::string& why) { _failure = fmt::format("line {}: {}", step.line, why); }
