/*
 * Draws an object built from a template with a private camera and passes the picture to the images
 * beside it. Build makes the stage, camera and target; Draw renders into _renderTexture and copies
 * the result into _texture, which _sprite wraps. Setters mostly store a value, update the live
 * stage if there is one and set _dirty, and the late step then redraws. The stage, target and
 * camera live in the scene and are held by Ref, so setters also work before a stage exists.
 */
#include "engine/ui/ObjectRenderer3D.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr int DEFAULT_SIZE = 512;
}

void ObjectRenderer3D::SetTargetTemplate(TemplatePtr source) {
    _template = std::move(source);
    if (IsActiveAndEnabled()) Build();
}

SceneObject* ObjectRenderer3D::Target() const { return _target.Get(); }
Camera* ObjectRenderer3D::StageCamera() const { return _camera.Get(); }

void ObjectRenderer3D::SetBackgroundColor(const Color& color) {
    _background = color;
    if (Camera* camera = _camera.Get()) camera->SetBackgroundColor(color);
    _dirty = true;
}

void ObjectRenderer3D::SetRenderLayer(int layer) {
    // The layer becomes a bit in a 32-bit culling mask, where a shift outside 0 to 31 is
    // undefined.
    if (layer < 0 || layer > 31) {
        Log::Warning(fmt::format("ObjectRenderer3D on '{}': render layer {} refused", GetSceneObject().Name(), layer));
        return;
    }
    _layer = layer;
    if (Camera* camera = _camera.Get()) camera->SetCullingMask(1u << layer);
    if (SceneObject* target = _target.Get()) target->SetLayerRecursively(layer);
    _dirty = true;
}

void ObjectRenderer3D::SetTargetRotation(const glm::vec3& degrees) {
    _rotation = degrees;
    PlaceTarget();
}

void ObjectRenderer3D::SetTargetOffset(const glm::vec2& offset) {
    _offset = offset;
    PlaceTarget();
}

void ObjectRenderer3D::SetRenderSize(int width, int height) {
    _size = {width, height};
    // From here on FollowRect leaves the size alone. Before the first build there is no texture to
    // resize; Build then creates it from _size.
    _sizeSet = true;
    if (_renderTexture && _renderTexture->Resize(width, height)) _dirty = true;
}

void ObjectRenderer3D::OnEnable() { Build(); }

void ObjectRenderer3D::OnDisable() {
    // The images keep the last drawing; the stage just goes inactive until OnEnable replaces it.
    if (SceneObject* stage = _stage.Get()) stage->SetActive(false);
}

void ObjectRenderer3D::Release() {
    if (SceneObject* stage = _stage.Get()) GetScene().Destroy(stage);
    _stage = nullptr;
    _target = nullptr;
    _camera = nullptr;
    _renderTexture.reset();
    _texture.reset();
    _sprite.reset();
    _dirty = false;
    // The texture and sprite are null by now, so this clears the images.
    Show();
}

void ObjectRenderer3D::OnDestroy() {
    // The stage is not a child of this object, so it has to be destroyed explicitly.
    if (SceneObject* stage = _stage.Get()) GetScene().Destroy(stage);
    _stage = nullptr;
    _target = nullptr;
    _camera = nullptr;
}

// A fresh stage and target each time the renderer comes on, so the target starts as its template makes it.
void ObjectRenderer3D::Build() {
    Scene& scene = GetScene();
    // Removed at once, so the old stage is gone before its successor is created at the same
    // position.
    if (SceneObject* old = _stage.Get()) scene.DestroyImmediate(old);
    _target = nullptr;
    _camera = nullptr;

    // _size keeps its value between builds, so the rectangle is consulted here only while no
    // usable size is known.
    if (_size.x <= 0 || _size.y <= 0) {
        const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
        const int w = rect ? static_cast<int>(std::lround(rect->GetRect().width)) : 0;
        const int h = rect ? static_cast<int>(std::lround(rect->GetRect().height)) : 0;
        _size = w > 0 && h > 0 ? glm::ivec2(w, h) : glm::ivec2(DEFAULT_SIZE, DEFAULT_SIZE);
    }
    if (!_renderTexture) _renderTexture = std::make_shared<RenderTexture>(_size.x, _size.y, 24, GetSceneObject().Name());
    else if (_renderTexture->Width() != _size.x || _renderTexture->Height() != _size.y)
        (void)_renderTexture->Resize(_size.x, _size.y);

    SceneObject& stage = scene.CreateObject(fmt::format("{} (3D stage)", GetSceneObject().Name()));
    // Stages stand 100 units apart by object index, so index 3 lands at x = 300.
    stage.GetTransform().SetPosition({static_cast<float>(GetSceneObject().Id().index) * 100.0f, STAGE_DEPTH, 0.0f});
    _stage = &stage;
    SceneObject& eye = scene.CreateObject("Camera");
    eye.GetTransform().SetParent(&stage.GetTransform(), false);
    eye.GetTransform().SetLocalPosition({0.0f, 0.0f, -cameraDistance});
    auto* camera = eye.AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(_background);
    camera->SetCullingMask(1u << _layer);
    camera->SetTargetTexture(_renderTexture);
    // Drawn here when asked, not by the frame's pass over texture cameras.
    camera->SetEnabled(false);
    _camera = camera;

    if (_template) {
        SceneObject* target = scene.Instantiate(_template, &stage.GetTransform());
        if (!target) {
            Log::Warning(fmt::format("ObjectRenderer3D on '{}': target '{}' could not be made", GetSceneObject().Name(),
                                     _template->path));
        } else {
            // Stored before the event is raised, so listeners can use Target(). What they change
            // is still in the first drawing, as ForceRedraw comes last.
            _target = target;
            target->SetLayerRecursively(_layer);
            PlaceTarget();
            TargetInstantiated.Raise();
        }
    }
    ForceRedraw();
}

void ObjectRenderer3D::PlaceTarget() {
    if (SceneObject* target = _target.Get()) {
        target->GetTransform().SetLocalPosition({_offset.x, _offset.y, 0.0f});
        target->GetTransform().SetLocalEulerAngles(_rotation);
    }
    _dirty = true;
}

void ObjectRenderer3D::ForceRedraw() {
    // Returning early leaves _dirty as it is, so a pending request is not lost when drawing is
    // impossible.
    if (!IsActiveAndEnabled() || !_camera) return;
    Draw();
}

void ObjectRenderer3D::Draw() {
    _camera->Render();
    const RenderTexture& drawn = *_renderTexture;
    // A new texture and sprite are made for the first drawing or after a size change; otherwise
    // the pixels are refreshed in place and the images keep the texture they already hold.
    if (!_texture || _texture->Width() != drawn.Width() || _texture->Height() != drawn.Height()) {
        _texture = drawn.ToTexture2D(fmt::format("{} (render)", GetSceneObject().Name()));
        _sprite = Sprite::CreateWhole(_texture);
        Show();
    } else {
        (void)drawn.ReadPixels(*_texture, Rect(0, 0, static_cast<float>(drawn.Width()), static_cast<float>(drawn.Height())), 0, 0);
        _texture->Apply();
    }
    _dirty = false;
    ++_renders;
}

void ObjectRenderer3D::Show() {
    if (auto* raw = GetComponent<RawImage>()) raw->SetTexture(_texture);
    if (auto* image = GetComponent<Image>()) image->SetSprite(_sprite);
}

void ObjectRenderer3D::FollowRect() {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (_sizeSet || !rect || !_renderTexture) return;
    // The rectangle at the screen's scale; a view's own scale (it grows in and shrinks away) does
    // not count.
    Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    glm::vec2 pixels = glm::vec2(rect->GetRect().width, rect->GetRect().height) * scale;
    // A rectangle that has collapsed or is not laid out yet keeps the previous size.
    if (pixels.x < 2.0f || pixels.y < 2.0f) return;
    const float longer = std::max(pixels.x, pixels.y);
    // Both sides shrink by one factor: 3072 x 1024 becomes 1536 x 512.
    if (longer > MAX_AUTO_SIDE) pixels *= static_cast<float>(MAX_AUTO_SIDE) / longer;
    const glm::ivec2 wanted(std::max(1, static_cast<int>(std::lround(pixels.x))), std::max(1, static_cast<int>(std::lround(pixels.y))));
    if (wanted == _size) return;
    _size = wanted;
    if (_renderTexture->Resize(wanted.x, wanted.y)) _dirty = true;
}

void ObjectRenderer3D::OnLateUpdate() {
    // The size is followed first, so a resize is drawn in the same step.
    FollowRect();
    if (_constantly || _dirty) ForceRedraw();
}

} // namespace Engine
