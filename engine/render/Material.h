#pragma once

#include "engine/core/Color.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture2D;

enum class MaterialPropertyType : uint8_t { Color, Float, Texture };

// A named set of shader inputs: colours, floats and textures (each texture property with its own
// offset and scale), and a render queue. A property exists once it has been set; a template sets
// every property its shader declares, so HasProperty answers what the shader takes. Copies share
// textures and nothing else.
class Material {
public:
    static constexpr int RENDER_QUEUE_GEOMETRY = 2000;
    static constexpr int RENDER_QUEUE_TRANSPARENT = 3000;
    static constexpr int MAX_RENDER_QUEUE = 5000;
    // The texture property every shader samples as its main picture.
    static constexpr const char* MAIN_TEXTURE = "_MainTex";
    static constexpr const char* MAIN_COLOR = "_Color";

    struct Property {
        std::string name;
        MaterialPropertyType type = MaterialPropertyType::Float;
        Engine::Color color;
        float value = 0;
        std::shared_ptr<Texture2D> texture;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };

    explicit Material(std::string name = "Material", std::string shader = "Standard");
    Material(const Material& other);
    Material& operator=(const Material& other);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }

    int RenderQueue() const { return _renderQueue; }
    // 0..MAX_RENDER_QUEUE; other values are refused (logged).
    void SetRenderQueue(int queue);

    bool HasProperty(std::string_view name) const;
    // Reading a property that was never set answers the default (black, 0, none, offset 0,
    // scale 1) and logs a warning once per material and name.
    void SetColor(std::string_view name, const Engine::Color& color);
    Engine::Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A texture property may hold no texture.
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }
    // Offset and scale of a texture property (made, without a texture, when absent).
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, glm::vec2 scale);
    glm::vec2 GetTextureScale(std::string_view name) const;

    // Takes every property and the render queue of `other`; keeps name and shader.
    void CopyPropertiesFrom(const Material& other);
    const std::vector<Property>& Properties() const { return _properties; }
    // Bumped on every change, so a backend knows to upload again.
    uint64_t Revision() const { return _revision; }

private:
    const Property* Find(std::string_view name, MaterialPropertyType type) const;
    Property& FindOrAdd(std::string_view name, MaterialPropertyType type);
    const Property* FindForRead(std::string_view name, MaterialPropertyType type, const char* operation) const;

    std::string _name;
    std::string _shader;
    std::vector<Property> _properties;
    int _renderQueue = RENDER_QUEUE_GEOMETRY;
    uint64_t _revision = 0;
    mutable std::vector<std::string> _reportedMissing;
};

class ResourceStore;
// Materials load from ".mat.json" / ".json" files (MaterialReader).
void RegisterResourceLoaders(ResourceStore& store, const Material*);

} // namespace Engine
