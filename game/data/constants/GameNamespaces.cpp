#include "game/data/constants/GameNamespaces.h"
