// An include upwards, Qt and the window's pictures in the card model: all must be reported.
#include <QString>

#include "assets.h"
#include "engine/engine.h"
