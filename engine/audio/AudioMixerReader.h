#pragma once

#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// The mixer asset's JSON format. Every member is known; anything else is an error.
//
//   {
//     "groups": [                                      required; the first is "Master"
//       { "name": "Master", "volume": 0 },
//       { "name": "Music", "parent": "Master", "volume": -3 }   volume in dB, 0 when left out
//     ],
//     "parameters": [                                  optional
//       { "name": "MusicVolume", "group": "Music", "property": "volume", "default": 0 }
//     ],                                               default: the group's volume when left out
//     "snapshots": [                                   optional
//       { "name": "Paused", "values": { "MusicVolume": -12 } }   unlisted parameters take their default
//     ],
//     "startSnapshot": "Default"                       optional; the first snapshot when left out
//   }
//
// Parents must come before their children, so the tree has no cycles. Sizes are bounded.
class AudioMixerReader {
public:
    static constexpr size_t MAX_GROUPS = 64;
    static constexpr size_t MAX_PARAMETERS = 128;
    static constexpr size_t MAX_SNAPSHOTS = 32;
    static constexpr size_t MAX_NAME_LENGTH = 64;

    // None, with the reason in `error`, when the text is not a valid asset.
    static std::optional<AudioMixer::Definition> Parse(std::span<const uint8_t> bytes, std::string& error);
};

} // namespace Engine
