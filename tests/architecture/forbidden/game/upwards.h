// An include upwards and Qt in the card model: both must be reported.
#include <QString>

#include "engine/engine.h"
