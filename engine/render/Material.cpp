/*
 * Stores shader inputs in a flat list searched by name and type together, so one name can hold a
 * colour and a float side by side. Setters go through FindOrAdd, which creates what is absent and
 * bumps the revision; getters go through FindForRead, which warns once about a missing property
 * and lets the getter answer its default.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

const char* TypeName(MaterialPropertyType type) {
    switch (type) {
    case MaterialPropertyType::Color: return "colour";
    case MaterialPropertyType::Float: return "float";
    case MaterialPropertyType::Texture: return "texture";
    }
    return "?";
}

} // namespace

Material::Material(std::string name, std::string shader) : _name(std::move(name)), _shader(std::move(shader)) {}

// The log-once memory belongs to this material, not to its copies.
Material::Material(const Material& other)
    : _name(other._name), _shader(other._shader), _properties(other._properties), _renderQueue(other._renderQueue) {}

// The revision is counted on from this material's own value instead of being copied, so a reader
// that remembers the old number sees a change. Warnings already given by this material stay
// silenced.
Material& Material::operator=(const Material& other) {
    if (this == &other) return *this;
    _name = other._name;
    _shader = other._shader;
    CopyPropertiesFrom(other);
    return *this;
}

void Material::CopyPropertiesFrom(const Material& other) {
    if (this == &other) return;
    _properties = other._properties;
    _renderQueue = other._renderQueue;
    ++_revision;
}

void Material::SetRenderQueue(int queue) {
    // Both ends are accepted, 0 and MAX_RENDER_QUEUE. A refused value leaves the revision as it
    // was.
    if (queue < 0 || queue > MAX_RENDER_QUEUE) {
        Log::Warning(fmt::format("Material '{}': render queue {} refused (0..{})", _name, queue, MAX_RENDER_QUEUE));
        return;
    }
    _renderQueue = queue;
    ++_revision;
}

// The pointer leads into _properties, so it holds only until a property is added or the list is
// replaced.
const Material::Property* Material::Find(std::string_view name, MaterialPropertyType type) const {
    for (const Property& p : _properties)
        if (p.type == type && p.name == name) return &p;
    return nullptr;
}

Material::Property& Material::FindOrAdd(std::string_view name, MaterialPropertyType type) {
    // Bumped before the search because the caller writes through the returned reference straight
    // away; writing an equal value counts as a change too.
    ++_revision;
    for (Property& p : _properties)
        if (p.type == type && p.name == name) return p;
    // The new entry keeps the defaults of Property, so setting only a scale leaves offset 0 and no
    // texture.
    Property& added = _properties.emplace_back();
    added.name = std::string(name);
    added.type = type;
    return added;
}

const Material::Property* Material::FindForRead(std::string_view name, MaterialPropertyType type,
                                                const char* operation) const {
    if (const Property* p = Find(name, type)) return p;
    // The type is part of the key, so "float:_Glow" and "colour:_Glow" are each reported once. The
    // list is mutable because the getters that fill it are const.
    const std::string key = fmt::format("{}:{}", TypeName(type), name);
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), key) == _reportedMissing.end()) {
        _reportedMissing.push_back(key);
        Log::Warning(fmt::format("Material '{}': {} found no {} property '{}'", _name, operation, TypeName(type), name));
    }
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    // Only the name is compared. With just a float "_Glow" set, this is true while
    // GetColor("_Glow") still warns and answers black.
    return std::any_of(_properties.begin(), _properties.end(), [&](const Property& p) { return p.name == name; });
}

void Material::SetColor(std::string_view name, const Engine::Color& color) {
    FindOrAdd(name, MaterialPropertyType::Color).color = color;
}

Engine::Color Material::GetColor(std::string_view name) const {
    const Property* p = FindForRead(name, MaterialPropertyType::Color, "GetColor");
    return p ? p->color : Engine::Color::Black();
}

void Material::SetFloat(std::string_view name, float value) { FindOrAdd(name, MaterialPropertyType::Float).value = value; }

float Material::GetFloat(std::string_view name) const {
    const Property* p = FindForRead(name, MaterialPropertyType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    FindOrAdd(name, MaterialPropertyType::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    const Property* p = FindForRead(name, MaterialPropertyType::Texture, "GetTexture");
    // Null has two meanings here: the property is absent, which is logged, or it exists without a
    // texture, which is silent.
    return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    FindOrAdd(name, MaterialPropertyType::Texture).offset = offset;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const Property* p = FindForRead(name, MaterialPropertyType::Texture, "GetTextureOffset");
    return p ? p->offset : glm::vec2(0.0f);
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
    FindOrAdd(name, MaterialPropertyType::Texture).scale = scale;
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const Property* p = FindForRead(name, MaterialPropertyType::Texture, "GetTextureScale");
    return p ? p->scale : glm::vec2(1.0f);
}

} // namespace Engine
