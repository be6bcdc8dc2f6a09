#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace Engine {

class Camera;
class RenderTexture;
class SceneObject;
class Sprite;
class Texture2D;

// Shows a 3D object inside the UI: when enabled it builds a stage of its own (a camera drawing
// into a texture, seeing only the render layer) far from the scene, instantiates the target
// template there and raises TargetInstantiated, then draws the camera into a texture. The last
// drawing is kept as a texture and a sprite and handed to a RawImage or Image on the same object.
//
// It draws once after each (re)build and on Redraw(), or every late step when set to render
// constantly; ForceRedraw() draws at once. Switched off, the stage is deactivated and nothing is
// drawn; switched on again it is rebuilt with a fresh target. Destroying the component removes
// the stage with the target.
class ObjectRenderer3D : public Component {
public:
    // Where stages go: far below the field, one apart per renderer.
    static constexpr float STAGE_DEPTH = -10000.0f;

    const TemplatePtr& TargetTemplate() const { return _template; }
    // Takes effect at the next build (enable); a live renderer rebuilds at once.
    void SetTargetTemplate(TemplatePtr source);
    SceneObject* Target() const;
    Event<void()> TargetInstantiated;

    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color);
    bool RenderConstantly() const { return _constantly; }
    void SetRenderConstantly(bool constantly) { _constantly = constantly; }
    // The layer the target is put on and the stage camera sees (0..31).
    int RenderLayer() const { return _layer; }
    void SetRenderLayer(int layer);
    // Euler degrees of the target, and its offset across the view (x right, y up, world units).
    const glm::vec3& TargetRotation() const { return _rotation; }
    void SetTargetRotation(const glm::vec3& degrees);
    const glm::vec2& TargetOffset() const { return _offset; }
    void SetTargetOffset(const glm::vec2& offset);
    // Size of the drawing in pixels. Unless set, it follows the size its rectangle has on the
    // screen (checked each late step, the longer side at most MAX_AUTO_SIDE, keeping the shape),
    // so a stretched view is neither squeezed nor blurred; 512 x 512 without a rectangle.
    void SetRenderSize(int width, int height);
    static constexpr int MAX_AUTO_SIDE = 1536;
    glm::ivec2 RenderSize() const { return _size; }
    // Distance from the stage camera to the target.
    float cameraDistance = 4.0f;

    // Draw at the next late step / now.
    void Redraw() { _dirty = true; }
    void ForceRedraw();
    // Lets go of the stage with the target and of the drawing (texture, sprite, what the images
    // beside it show); nothing is drawn until the renderer is switched on again, which rebuilds.
    void Release();
    int RenderCount() const { return _renders; }

    const std::shared_ptr<Texture2D>& LastRender() const { return _texture; }
    const std::shared_ptr<Sprite>& LastRenderSprite() const { return _sprite; }
    Camera* StageCamera() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void FollowRect();
    void PlaceTarget();
    void Draw();
    void Show();

    TemplatePtr _template;
    Ref<SceneObject> _stage;
    Ref<SceneObject> _target;
    Ref<Camera> _camera;
    std::shared_ptr<RenderTexture> _renderTexture;
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<Sprite> _sprite;
    Color _background = Color::Clear();
    glm::vec3 _rotation{0.0f};
    glm::vec2 _offset{0.0f};
    glm::ivec2 _size{0, 0};
    bool _sizeSet = false;
    int _layer = 5;
    int _renders = 0;
    bool _constantly = false;
    bool _dirty = false;
};

} // namespace Engine
