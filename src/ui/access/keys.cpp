#include "ui/access/keys.h"

namespace nuboteru {

std::optional<KeyAction> KeyActionAt(int key, Qt::KeyboardModifiers modifiers, KeyPlace place) {
    // The keypad's Enter arrives with the keypad flag; it is still Enter.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return std::nullopt;
    }
    for (const KeyBinding& binding : kKeyTable) {
        if (binding.key == key && binding.place == place) {
            return binding.action;
        }
    }
    return std::nullopt;
}

std::optional<Qt::Key> KeyFor(KeyAction action, KeyPlace place) {
    for (const KeyBinding& binding : kKeyTable) {
        if (binding.action == action && binding.place == place) {
            return binding.key;
        }
    }
    return std::nullopt;
}

}  // namespace nuboteru
