#pragma once

// The game's namespaces: Zorvex::Project for the game, Zorvex::Vimble for the league's data records,
// Zorvex::Plugins::LocalNotifications for the notification plug-in.
namespace Zorvex::Project {}
namespace Zorvex::Vimble {}
namespace Zorvex::Plugins::LocalNotifications {}
