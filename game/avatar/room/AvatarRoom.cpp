/*
 * Passes costume, team and colour changes on to the main avatar spawner and its copies. The
 * spawners come either from SetParts or, for a room drawn through a model view, from BindToTarget,
 * which replaces them whenever the view raises TargetInstantiated. Parts are held as Refs and
 * checked at each use, so a part that is absent is passed over.
 */
#include "game/avatar/room/AvatarRoom.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/Text.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/AvatarSpawner.h"

namespace Zorvex::Project {

void AvatarRoom::SetParts(const Parts& parts) {
    _avatarSpawner = parts.avatarSpawner;
    _avatarRenderers.clear();
    for (AvatarSpawner* spawner : parts.avatarRenderers) _avatarRenderers.emplace_back(spawner);
    _normalView = parts.normalView;
    _renderView = parts.renderView;
    _filename = parts.filename;
}

void AvatarRoom::SetModelView(Engine::ObjectRenderer3D* view) {
    // The old view must let go first, or its next target would still trigger a rebind of this
    // room.
    if (Engine::ObjectRenderer3D* old = _modelView.Get()) old->TargetInstantiated -= {this, &AvatarRoom::BindToTarget};
    _modelView = view;
    if (!view) return;
    // An inactive room doesn't subscribe here; OnEnable does it later. Binding right away covers a
    // view whose target already exists.
    if (IsActiveAndEnabled()) view->TargetInstantiated += {this, &AvatarRoom::BindToTarget};
    BindToTarget();
}

Engine::ObjectRenderer3D* AvatarRoom::ModelView() const { return _modelView.Get(); }

void AvatarRoom::OnEnable() {
    Engine::ObjectRenderer3D* view = _modelView.Get();
    if (!view) return;
    // SetModelView may have subscribed already, so the handler is removed before it is added;
    // otherwise one target would bind twice.
    view->TargetInstantiated -= {this, &AvatarRoom::BindToTarget};
    view->TargetInstantiated += {this, &AvatarRoom::BindToTarget};
    BindToTarget();
}

void AvatarRoom::OnDisable() {
    if (Engine::ObjectRenderer3D* view = _modelView.Get()) view->TargetInstantiated -= {this, &AvatarRoom::BindToTarget};
}

void AvatarRoom::BindToTarget() {
    const Engine::ObjectRenderer3D* view = _modelView.Get();
    Engine::SceneObject* target = view ? view->Target() : nullptr;
    // Without a target the present spawners stay as they are, including those given by SetParts.
    if (!target) return;
    std::vector<AvatarSpawner*> spawners;
    target->GetComponentsInChildren(spawners, true);
    _avatarSpawner = nullptr;
    _avatarRenderers.clear();
    for (AvatarSpawner* spawner : spawners) {
        // The first spawner with this name becomes the main one. A second one of the same name
        // goes to the copies, as does a spawner with another name.
        if (!_avatarSpawner && spawner->GetSceneObject().Name() == "AvatarSpawner")
            _avatarSpawner = spawner;
        else
            _avatarRenderers.emplace_back(spawner);
    }
}

AvatarSpawner* AvatarRoom::Spawner() const { return _avatarSpawner.Get(); }

AvatarCustom* AvatarRoom::Avatar() const {
    const AvatarSpawner* spawner = _avatarSpawner.Get();
    return spawner ? spawner->GetAvatarCustom() : nullptr;
}

void AvatarRoom::Init() { ShowRenderView(false); }

void AvatarRoom::ShowRenderView(bool e) {
    if (Engine::SceneObject* view = _normalView.Get()) view->SetActive(!e);
    if (Engine::SceneObject* view = _renderView.Get()) view->SetActive(e);
}

void AvatarRoom::SwapCostume(const std::string& costume) {
    // Recorded even when no spawner is bound, so CurrentCostume gives the last request, not proof
    // of a spawned avatar.
    _currentCostume = costume;
    if (AvatarSpawner* spawner = _avatarSpawner.Get()) spawner->SpawnAvatar(costume);
    for (const Engine::Ref<AvatarSpawner>& copy : _avatarRenderers)
        if (AvatarSpawner* spawner = copy.Get()) spawner->SpawnAvatar(costume);
}

// Visits the main avatar first, then the copies. A spawner that has no avatar yet is skipped and
// the value isn't kept for it, so colours set before the first spawn don't reach that avatar from
// here.
template <class Apply>
static void ForEachAvatar(const Engine::Ref<AvatarSpawner>& main, const std::vector<Engine::Ref<AvatarSpawner>>& copies,
                          Apply apply) {
    if (const AvatarSpawner* spawner = main.Get())
        if (AvatarCustom* avatar = spawner->GetAvatarCustom()) apply(*avatar);
    for (const Engine::Ref<AvatarSpawner>& copy : copies)
        if (const AvatarSpawner* spawner = copy.Get())
            if (AvatarCustom* avatar = spawner->GetAvatarCustom()) apply(*avatar);
}

void AvatarRoom::SetTeam(const std::string& team) {
    ForEachAvatar(_avatarSpawner, _avatarRenderers, [&team](AvatarCustom& avatar) { avatar.SetTeam(team); });
}

void AvatarRoom::SetSkinTone(const Engine::Color& color) {
    ForEachAvatar(_avatarSpawner, _avatarRenderers, [&color](AvatarCustom& avatar) { avatar.SetSkinTone(color); });
}

void AvatarRoom::SetHairColor(const Engine::Color& color) {
    ForEachAvatar(_avatarSpawner, _avatarRenderers, [&color](AvatarCustom& avatar) { avatar.SetHairColor(color); });
}

void AvatarRoom::SetFilename(std::string_view filename) {
    if (Engine::Text* text = _filename.Get()) text->SetText(std::string(filename));
}

} // namespace Zorvex::Project
