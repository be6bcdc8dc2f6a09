#include "game/data/GameNamespaces.h"
