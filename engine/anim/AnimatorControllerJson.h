#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string_view>

namespace Engine {

// Reads an animator controller from JSON text:
//
//   { "name": "View",                                  (optional; else the source name)
//     "parameters": [ { "name": "AnimateIn", "type": "Trigger" },
//                     { "name": "Speed", "type": "Float", "default": 1.5 } ],
//     "clips": [ { "name": "ViewIn", "length": 0.35, "loop": false,
//                  "events": [ { "time": 1, "function": "MarkAsOpened",
//                                "int": 0, "float": 0, "string": "" } ] } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//                   "states": [ { "name": "Idle", "clip": "ViewIdle", "speed": 1,
//                                 "transitions": [ { "to": "In", "exitTime": 1, "duration": 0, "offset": 0,
//                                                    "conditions": [ { "parameter": "Speed", "mode": "Greater",
//                                                                      "threshold": 0.5 } ] } ] } ],
//                   "anyState": [ { "to": "Out", "conditions": [ { "parameter": "AnimateOut", "mode": "If" } ],
//                                   "canTransitionToSelf": false } ] } ] }
//
// Types: Float, Int, Bool, Trigger. Modes: If, IfNot, Greater, Less, Equals, NotEqual. Only the
// names shown are allowed; an unknown member, a wrong type or a bad value is an error naming the
// source, and answers none.
class AnimatorControllerJson {
public:
    static constexpr size_t MAX_TEXT_BYTES = 4 * 1024 * 1024;
    static constexpr int MAX_NESTING = 32;

    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view source);
    // A single clip file: { "name", "length", "loop", "events": [...] } as in a controller's "clips".
    static std::shared_ptr<AnimationClip> ParseClip(std::string_view text, std::string_view source);
};

} // namespace Engine
