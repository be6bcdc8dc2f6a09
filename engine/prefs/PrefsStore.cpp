#include "engine/prefs/PrefsStore.h"

namespace Engine {

// Out of line so the vtable has one home.
PrefsStore::~PrefsStore() = default;

} // namespace Engine
