/*
 * Holds a file's bytes and serves them as text without copying, so the view is valid only while
 * the asset lives.
 */
#include "engine/resources/TextAsset.h"

#include <utility>

namespace Engine {

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

std::string_view TextAsset::Text() const {
    std::string_view text(reinterpret_cast<const char*>(_bytes.data()), _bytes.size());
    // Only the view shrinks by three bytes; the stored bytes keep the mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

} // namespace Engine
