/*
 * Accepts a bare file name only; names like "a/b" or ".." are refused, while "..a" passes.
 */
#include "engine/platform/IPicturesFolder.h"

namespace Engine {

bool IPicturesFolder::IsPlainFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    return fileName.find('/') == std::string_view::npos && fileName.find('\0') == std::string_view::npos;
}

} // namespace Engine
