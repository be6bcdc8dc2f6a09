#include "app/ScriptPlayer.h"

#include "app/AppOptions.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/TapProbe.h"
#include "game/GameStartup.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// Splits a line into words; "double quotes" keep spaces inside one word; '#' outside quotes ends it.
std::optional<std::vector<std::string>> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

bool ToInt(const std::string& word, int32_t& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

bool ToFloat(const std::string& word, float& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

std::optional<Engine::KeyCode> KeyNamed(std::string_view name) {
    using Engine::KeyCode;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    if (name.size() >= 2 && name[0] == 'F') {
        int32_t n = 0;
        if (ToInt(std::string(name.substr(1)), n) && n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (n - 1));
    }
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 9> Named{{
        {"Up", KeyCode::UpArrow}, {"Down", KeyCode::DownArrow}, {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"Space", KeyCode::Space}, {"Enter", KeyCode::Return},
        {"Escape", KeyCode::Escape}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
    }};
    for (const auto& [n, key] : Named)
        if (n == name) return key;
    return std::nullopt;
}

// Whether `t`'s own name and its ancestors' names end with the path's parts.
bool EndsWithPath(const Engine::Transform& t, const std::vector<std::string_view>& parts) {
    const Engine::Transform* at = &t;
    for (size_t i = parts.size(); i-- > 0; at = at->Parent())
        if (!at || at->GetSceneObject().Name() != parts[i]) return false;
    return true;
}

const Engine::SceneObject* FindIn(const Engine::Transform& t, const std::vector<std::string_view>& parts) {
    if (!t.GetSceneObject().IsActiveInHierarchy()) return nullptr;
    if (EndsWithPath(t, parts)) return &t.GetSceneObject();
    for (const Engine::Transform* child : t.Children())
        if (const Engine::SceneObject* found = FindIn(*child, parts)) return found;
    return nullptr;
}

// The first active object whose name, with its parents' names before it, ends with `path`
// ("PlayButton", "Tile_Running/PlayButton").
const Engine::SceneObject* FindElement(const Engine::Scene& scene, std::string_view path) {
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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::optional<ScriptPlayer> ScriptPlayer::Parse(const std::string& text, std::string& error) {
    ScriptPlayer player;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto words = Words(line);
        const auto bad = [&](const std::string& why) {
            error = fmt::format("script line {}: {}", number, why);
            return std::nullopt;
        };
        if (!words) return bad("a quote is not closed");
        if (words->empty()) continue;
        const std::vector<std::string>& w = *words;
        const std::string& verb = w[0];
        Step step;
        step.line = number;
        // An optional last word: the frames a wait may last.
        const auto frames = [&](size_t at, int32_t& out) {
            out = DefaultWaitFrames;
            return w.size() <= at || (ToInt(w[at], out) && out > 0);
        };
        if (verb == "date" && w.size() == 2) {
            // Like a preference: it holds from before the game starts, wherever the line stands.
            if (player._date) return bad("the date is set once");
            player._date = AppOptions::ParseDate(w[1]);
            if (!player._date) return bad(std::string("date takes ") + AppOptions::DateFormatHint);
            continue;
        }
        if (verb == "pref" && w.size() == 4 && w[1] == "int") {
            step.kind = Kind::PrefInt;
            step.name = w[2];
            if (!ToInt(w[3], step.number)) return bad("pref int needs a whole number");
        } else if (verb == "pref" && w.size() == 4 && w[1] == "string") {
            step.kind = Kind::PrefString;
            step.name = w[2];
            step.text = w[3];
        } else if (verb == "wait" && w.size() == 2) {
            step.kind = Kind::Wait;
            if (!ToInt(w[1], step.number) || step.number < 0) return bad("wait needs a number of frames");
        } else if (verb == "tap" && w.size() == 3 && ToFloat(w[1], step.from.x) && ToFloat(w[2], step.from.y)) {
            step.kind = Kind::TapAt;
        } else if (verb == "tap" && (w.size() == 2 || w.size() == 3)) {
            step.kind = Kind::TapElement;
            step.name = w[1];
            if (!frames(2, step.number)) return bad("tap NAME takes a number of frames to wait after the name");
        } else if (verb == "wait-for" && (w.size() == 2 || w.size() == 3)) {
            step.kind = Kind::WaitFor;
            step.name = w[1];
            if (!frames(2, step.number)) return bad("wait-for takes a number of frames after the name");
        } else if (verb == "wait-mode" && (w.size() == 2 || w.size() == 3)) {
            step.kind = Kind::WaitMode;
            step.name = w[1];
            if (!frames(2, step.number)) return bad("wait-mode takes a number of frames after the mode");
        } else if (verb == "hold" && w.size() == 5 && w[1] == "axis") {
            step.kind = Kind::HoldAxis;
            step.name = w[2];
            if (!ToFloat(w[3], step.value) || !ToInt(w[4], step.number) || step.number < 1)
                return bad("hold axis NAME VALUE FRAMES");
        } else if (verb == "hold" && w.size() == 4 && w[1] == "button") {
            step.kind = Kind::HoldButton;
            step.name = w[2];
            if (!ToInt(w[3], step.number) || step.number < 1) return bad("hold button NAME FRAMES");
        } else if (verb == "key" && w.size() == 2) {
            step.kind = Kind::Key;
            const auto key = KeyNamed(w[1]);
            if (!key) return bad("no key is called " + w[1]);
            step.key = *key;
        } else if (verb == "drag" && w.size() == 6) {
            step.kind = Kind::Drag;
            if (!ToFloat(w[1], step.from.x) || !ToFloat(w[2], step.from.y) || !ToFloat(w[3], step.to.x) ||
                !ToFloat(w[4], step.to.y) || !ToInt(w[5], step.number) || step.number < 1)
                return bad("drag X1 Y1 X2 Y2 FRAMES");
        } else {
            return bad("cannot read \"" + line + "\"");
        }
        player._steps.push_back(std::move(step));
    }
    return player;
}

void ScriptPlayer::Attach(Engine::Scene& scene) {
    _scene = &scene;
    auto* store = scene.FindService<Engine::PrefsStore>();
    for (const Step& step : _steps) {
        if (step.kind != Kind::PrefInt && step.kind != Kind::PrefString) continue;
        if (!store) {
            Fail(step, "the game has no preferences store to write to");
            return;
        }
        if (step.kind == Kind::PrefInt) store->SetInt(step.name, step.number);
        if (step.kind == Kind::PrefString) store->SetString(step.name, step.text);
    }
    Schedule(scene.GetTime().frameCount() + 1);
}

void ScriptPlayer::Schedule(int64_t frame) {
    _scene->Service<Engine::InputSystem>().Get().Script().At(frame).Do([this](Engine::Input& input) { Tick(input); });
}

void ScriptPlayer::Tick(Engine::Input& input) {
    const int64_t frame = _scene->GetTime().frameCount();
    while (!Finished()) {
        const Step& step = _steps[_next];
        if (!Run(step, input, frame)) {
            ++_stepFrames;
            break;
        }
        ++_next;
        _stepFrames = 0;
        _stage = 0;
        _seenId = {};
    }
    if (!Finished()) Schedule(frame + 1);
}

bool ScriptPlayer::Run(const Step& step, Engine::Input& input, int64_t frame) {
    switch (step.kind) {
    case Kind::PrefInt:
    case Kind::PrefString:
        return true;  // written before the game started
    case Kind::Wait:
        return _stepFrames >= step.number;
    case Kind::TapAt:
        if (_stage == 0) {
            input.InjectTouch(0, Engine::TouchPhase::Began, step.from);
            _stage = 1;
            return false;
        }
        input.InjectTouch(0, Engine::TouchPhase::Ended, step.from);
        return true;
    case Kind::TapElement: {
        if (_stage == 1) {
            input.InjectTouch(0, Engine::TouchPhase::Ended, _seenAt);
            return true;
        }
        // Tappable in two frames running at one place: a view just pushed is still settling.
        const Engine::SceneObject* element = FindElement(*_scene, step.name);
        if (element && Engine::TapProbe::Reaches(*_scene, *element)) {
            const glm::vec2 at = Engine::TapProbe::Centre(*element);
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
        if (_stepFrames >= step.number) Fail(step, fmt::format("no tappable \"{}\" within {} frames", step.name, step.number));
        return false;
    }
    case Kind::WaitFor: {
        const Engine::SceneObject* element = FindElement(*_scene, step.name);
        if (element && element->IsActiveInHierarchy()) return true;
        if (_stepFrames >= step.number) Fail(step, fmt::format("no \"{}\" shown within {} frames", step.name, step.number));
        return false;
    }
    case Kind::WaitMode:
        if (Zorvex::Project::GameStartup::CurrentModeName(*_scene) == step.name) return true;
        if (_stepFrames >= step.number) Fail(step, fmt::format("not in {} within {} frames", step.name, step.number));
        return false;
    case Kind::HoldAxis:
        input.SetAxis(step.name, step.value);
        input.Script().At(frame + step.number).Axis(step.name, 0.0f);
        return true;
    case Kind::HoldButton:
        input.SetButton(step.name, true);
        input.Script().At(frame + step.number).Button(step.name, false);
        return true;
    case Kind::Key:
        input.InjectKey(step.key, true);
        input.Script().At(frame + 1).Key(step.key, false);
        return true;
    case Kind::Drag: {
        if (_stage == 0) {
            input.InjectTouch(0, Engine::TouchPhase::Began, step.from);
            _stage = 1;
            return false;
        }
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
