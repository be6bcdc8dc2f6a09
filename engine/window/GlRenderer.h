#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawItem.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class Image;
class LightningBeam;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class RawImage;
class RenderTexture;
class Scene;
class Texture2D;
class SpriteRenderer;
class TrailRenderer;
class TrueTypeFont;

// Draws a scene with OpenGL 3.3 core into the current context: each screen camera by depth (its
// clear, viewport and culling mask), meshes lit by one directional light and an ambient term,
// transparent things back to front, particles as camera-facing quads, lines, trails and lightning
// as ribbons, world-space canvases in the camera's pass; then the screen-space UI from the UI
// system's draw list, in runs of one texture and clip rectangle per draw. Cameras with a target
// texture draw into a framebuffer read back into it. Buffers, caches and scratch lists are kept
// between frames, so a steady frame allocates nothing.
//
// Needs a current GL 3.3 context for its whole life (the window's, or a test's).
class GlRenderer final : public RenderBackend {
public:
    struct Stats {
        int drawCalls = 0;
        int meshes = 0;
        int particles = 0;
        int uiItems = 0;
    };

    // Registers itself with the scene's RenderService, and its font as the UI's default (so text
    // is measured as it is drawn). The font may be null (the built-in font measures, text is not drawn).
    GlRenderer(Scene& scene, std::shared_ptr<TrueTypeFont> font, std::shared_ptr<TrueTypeFont> boldFont);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The frame into the default framebuffer, `width` x `height` pixels.
    void DrawFrame(int width, int height) { DrawFrameInto(0, width, height); }
    // The frame into the part of a default framebuffer of `drawableWidth` x `drawableHeight` that
    // starts at (x, y) from the bottom-left and is `width` x `height`; the rest is black.
    void DrawFrame(int drawableWidth, int drawableHeight, int x, int y, int width, int height);
    const Stats& LastFrame() const { return _stats; }
    // Called once a frame is presented: waits until the driver has finished the frame before the
    // last, so at most two frames are ever queued (a software rasteriser would otherwise let them
    // pile up, with their memory).
    void LimitFramesInFlight();

    void RenderCameraToTexture(Camera& camera) override;
    bool ReadScreen(Texture2D& screen) override;

    // The scene's one light: a direction it shines along, its colour, and the ambient term.
    glm::vec3 lightDirection{-0.4f, -1.0f, 0.5f};
    Color lightColor{0.85f, 0.85f, 0.8f, 1.0f};
    Color ambientColor{0.35f, 0.35f, 0.4f, 1.0f};

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        Color32 color;
    };
    struct Batch {
        uint32_t texture = 0;
        int first = 0;
        int count = 0;
        bool clipped = false;
        int clip[4] = {0, 0, 0, 0};
        int matrix = 0;  // index into _batchMatrices
    };
    struct TextureEntry {
        uint32_t id = 0;
        uint64_t revision = 0;
        int width = 0;
        int height = 0;
        std::weak_ptr<const Texture2D> owner;
    };
    struct MeshEntry {
        uint32_t vao = 0, vbo = 0, ebo = 0;
        uint64_t revision = 0;
        int indexCount = 0;
        std::weak_ptr<const Mesh> owner;
    };
    struct TargetEntry {
        uint32_t fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        std::weak_ptr<RenderTexture> owner;
    };
    struct Transparent {
        const MeshRenderer* renderer;
        float distance;
    };

    void DrawFrameInto(uint32_t framebuffer, int width, int height);
    void CreatePrograms();
    void CamerasByDepth(bool withTarget);
    // Into the bound framebuffer, at the camera's pixel rectangle (of the screen or its target).
    void DrawCamera(Camera& camera);
    // `count` instances of the renderer's mesh and material, model matrices from `firstInstance` on.
    void DrawMeshes(const MeshRenderer& renderer, int firstInstance, int count, bool transparent);
    void CollectEffects(const Camera& camera, const glm::mat4& view);
    void AddParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up);
    void AddRibbon(const glm::vec3* points, size_t count, size_t stride, float startWidth, float endWidth,
                   const Color& startColor, const Color& endColor, const glm::vec3& eye);
    void DrawUI(bool worldPass, const Camera* camera, const glm::mat4& cameraViewProjection, int width, int height);
    void AddGraphic(const UIDrawItem& item, const glm::mat4& toWorld, bool scissored, int matrix);
    void AddImage(const Image& image, const UIDrawItem& item, const glm::mat4& toWorld);
    void AddRawImage(const RawImage& image, const UIDrawItem& item, const glm::mat4& toWorld);
    void AddText(const Text& text, const UIDrawItem& item, const glm::mat4& toWorld);
    void AddQuad(const glm::mat4& toWorld, const Rect& rect, const Rect& uv, Color32 color);
    void BeginBatch(uint32_t texture, const UIDrawItem* item, int matrix);
    void FlushBatches();
    bool IsTransparent(const Material* material) const;

    uint32_t TextureFor(const std::shared_ptr<Texture2D>& texture);
    const MeshEntry* MeshFor(const std::shared_ptr<Mesh>& mesh);
    TargetEntry& TargetFor(const std::shared_ptr<RenderTexture>& target);
    void Purge();

    Scene& _scene;
    std::shared_ptr<TrueTypeFont> _font;
    std::shared_ptr<TrueTypeFont> _boldFont;
    Stats _stats;
    int64_t _frame = 0;
    std::array<void*, 2> _inFlight{};  // GL fences of the last two presented frames
    size_t _inFlightSlot = 0;

    uint32_t _litProgram = 0, _flatProgram = 0;
    int _litViewProjection = -1, _litColor = -1, _litUvSt = -1, _litLightDir = -1, _litLight = -1,
        _litAmbient = -1, _litTex = -1;
    int _flatMvp = -1, _flatTex = -1;
    uint32_t _dynamicVao = 0, _dynamicVbo = 0;
    size_t _dynamicCapacity = 0;
    uint32_t _instanceVbo = 0;
    size_t _instanceCapacity = 0;
    uint32_t _white = 0;
    std::shared_ptr<Texture2D> _whiteTexture;
    std::shared_ptr<Texture2D> _dotTexture;  // a soft round particle

    std::unordered_map<const void*, TextureEntry> _textures;
    std::unordered_map<const void*, MeshEntry> _meshes;
    std::unordered_map<const void*, TargetEntry> _targets;

    // Scratch kept between frames.
    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<const MeshRenderer*> _opaque;
    std::vector<Transparent> _transparent;
    std::vector<glm::mat4> _instances;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<SpriteRenderer*> _sprites;
    std::vector<LineRenderer*> _lines;
    std::vector<TrailRenderer*> _trails;
    std::vector<LightningBeam*> _beams;
    std::vector<glm::vec3> _points;
    std::vector<UIDrawItem> _drawList;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<glm::mat4> _batchMatrices;
    std::vector<glm::vec2> _polygon;
    bool _shadowing = false;  // the graphic being added is its shadow, in _shadowColor
    Color _shadowColor;
    std::vector<Text::Line> _lineScratch;
    // The frame a capture reads is drawn here, so a hidden or covered window reads the same.
    std::shared_ptr<RenderTexture> _capture;
    // A frame shown in part of the window is drawn here, then copied there.
    std::shared_ptr<RenderTexture> _part;
};

} // namespace Engine
