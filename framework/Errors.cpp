#include "framework/Errors.h"
