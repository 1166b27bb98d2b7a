// The store must not reach the computer player, however the include is written.
#include "ai/evaluate.h"
#include <engine/engine.h>
