// The store must not reach the computer player.
#include "ai/evaluate.h"
