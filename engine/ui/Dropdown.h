#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Toggle;

// A choice among options. Its caption shows the chosen option; a tap opens a list of the options
// under it (on a canvas of its own above everything else, with a full-screen blocker that closes
// it when tapped outside); tapping an option chooses it and closes the list. Every change of the
// value raises value-changed with the new index.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    static constexpr int ListSortingOrder = 30000;

    Dropdown() = default;

    const std::vector<OptionData>& Options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    // The chosen index (0 while there are no options).
    int Value() const { return _value; }
    // Clamped to the options; raises value-changed when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UIEvent<int>& OnValueChanged() { return _onValueChanged; }

    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);
    void RefreshShownValue();

    // Height of one option in the list, in canvas units.
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height);

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    // The open list's option toggles, in option order (empty while closed).
    void ListToggles(std::vector<Toggle*>& out) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void OnItemChosen(int index, bool on);
    SceneObject& MakeBlocker(Canvas& root, const Canvas& sorting);
    SceneObject& MakeList(const Canvas& sorting);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    float _itemHeight = 40.0f;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
    UIEvent<int> _onValueChanged;
};

} // namespace Engine
