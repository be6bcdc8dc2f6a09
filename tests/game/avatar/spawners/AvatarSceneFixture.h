#pragma once

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/ColorExtensions.h"
#include "game/avatar/model/AvatarCustom.h"
#include "tests/game/shell/ShellFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace AvatarTesting {

using namespace ShellTesting;

// The whole game scene (teams, outfit catalogue, preferences manager) on the home screen's flags,
// with a selected team; the avatar container is the game's own when it is registered.
class AvatarSceneFixture : public ShellFixture {
protected:
    static constexpr const char* Team = "QML";

    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Prefs().SetString("User_Team", Team);
        Build();
        if (!Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath))
            testScene->RegisterTemplate(std::string(AvatarCustom::TemplatePath), [](Engine::Scene& s) -> Engine::SceneObject& {
                Engine::SceneObject& o = s.CreateObject("AvatarCustom");
                o.AddComponent<AvatarCustom>();
                return o;
            });
    }

    Engine::SceneObject& Object(const std::string& name) { return Scene().CreateObject(name); }

    // A UI element built like a template: `T` on the element, the 3D-object-in-UI renderer of the
    // avatar container on its child "ModelView".
    template <class T>
    T& Element(const std::string& name) {
        const std::string path = "Test/" + name;
        testScene->RegisterTemplate(path, [name](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& root = s.CreateObject<Engine::RectTransform>(name);
            root.AddComponent<T>();
            Engine::SceneObject& view = s.CreateObject<Engine::RectTransform>("ModelView");
            view.GetTransform().SetParent(&root.GetTransform(), false);
            auto* renderer = view.AddComponent<Engine::ObjectRenderer3D>();
            renderer->SetRenderSize(64, 64);
            renderer->SetTargetTemplate(Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath));
            return root;
        });
        Engine::SceneObject* made = Scene().Instantiate(Engine::Resources::LoadTemplate(path));
        return *made->GetComponent<T>();
    }
    static Engine::ObjectRenderer3D& RendererOf(const Engine::Component& element) {
        return *element.GetSceneObject().GetComponentInChildren<Engine::ObjectRenderer3D>(true);
    }
    // The avatar in the renderer's current target.
    static AvatarCustom* TargetAvatar(const Engine::Component& element) {
        Engine::SceneObject* target = RendererOf(element).Target();
        return target ? target->GetComponentInChildren<AvatarCustom>(true) : nullptr;
    }

    // Children of `parent` that carry an avatar and are not on their way out.
    static int LiveAvatars(const Engine::SceneObject& parent) {
        int count = 0;
        for (const Engine::Transform* child : parent.GetTransform().Children())
            if (child->GetSceneObject().GetComponent<AvatarCustom>() && !child->GetSceneObject().IsDestroyRequested()) ++count;
        return count;
    }

    // "RRGGBB" of a colour, rounded to 8-bit channels.
    static std::string Hex(const Engine::Color& c) {
        return Zorvex::Tandrel::ColorExtensions::ToHex(Engine::Color32(Channel(c.r), Channel(c.g), Channel(c.b)));
    }
    static uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
};

} // namespace AvatarTesting
