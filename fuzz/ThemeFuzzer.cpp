// Seasonal themes and the theme list, by resource path as the theme manager loads them.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/FuzzScene.h"
#include "game/data/services/Theme.h"
#include "game/data/services/ThemeDefinitionList.h"

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    static KorvoFuzz::FuzzScene scene;
    scene.Put("FieldThemes/Fuzz", ".json", Fuzz::Bytes(data, size));
    (void)Zorvex::Project::Theme::Load("FieldThemes/Fuzz");
    if (const auto list = Zorvex::Project::ThemeDefinitionList::Load("FieldThemes/Fuzz"))
        for (const auto& definition : list->themes) (void)definition;
    return 0;
}
