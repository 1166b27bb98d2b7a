// The store must not reach the computer player, however the include is written.
#include <engine/engine.h>
#include "ai/evaluate.h"
