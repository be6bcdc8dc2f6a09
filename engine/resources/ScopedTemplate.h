#pragma once

#include "engine/core/Template.h"

#include <string>

namespace Engine {

class ResourceStore;

// Registers a template variant for as long as it lives, then puts back whatever was registered
// under the path before (or nothing). For tests; it must not outlive the store's scene.
class ScopedTemplate {
public:
    // On the active scene's store.
    ScopedTemplate(std::string path, Template::Builder builder);
    ScopedTemplate(ResourceStore& store, std::string path, Template::Builder builder);
    ~ScopedTemplate();
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;

    // False when the store refused the registration (bad path, no builder); then nothing is restored.
    bool IsRegistered() const { return _registered; }

private:
    ResourceStore& _store;
    std::string _path;
    TemplatePtr _previous;
    bool _registered = false;
};

} // namespace Engine
