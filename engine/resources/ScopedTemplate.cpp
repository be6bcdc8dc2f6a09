/*
 * Swaps a template registration in on construction and the earlier one back on destruction,
 * through the store's private RestoreTemplate.
 */
#include "engine/resources/ScopedTemplate.h"

#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace Engine {

ScopedTemplate::ScopedTemplate(std::string path, Template::Builder builder)
    : ScopedTemplate(Resources::Store(), std::move(path), std::move(builder)) {}

// The earlier registration is fetched in the initializer list, before the body replaces it;
// afterwards it could not be found.
ScopedTemplate::ScopedTemplate(ResourceStore& store, std::string path, Template::Builder builder)
    : _store(store), _path(std::move(path)), _previous(store.FindTemplate(_path)) {
    _registered = _store.RegisterTemplate(_path, std::move(builder));
}

ScopedTemplate::~ScopedTemplate() {
    if (_registered) _store.RestoreTemplate(_path, std::move(_previous));
}

} // namespace Engine
