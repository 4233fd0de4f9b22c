#include "kit/KitVersion.h"
