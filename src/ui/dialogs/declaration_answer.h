// The human's declaration after an 8 or the joker, as the window asks for it.
//
// The playback meets a DeclarationQuestion event, stops playing the queue,
// asks (a modal dialog: the queue waits while it is open) and hands the
// answer to the match (Match::Declare), which runs the rest of the play.
#pragma once

#include <functional>

#include "match/table_events.h"

class QWidget;

namespace nuboteru {

struct DeclarationAnswer {
    int suit = 0;       // 0 to 3
    int number = 8;     // 1 to 13; ignored after an 8
    Player target = 0;  // 2 to 4 after a joker
};

// Asks the human over `parent`; returns once the choice is made.
using AskDeclaration =
    std::function<DeclarationAnswer(QWidget* parent, const DeclarationQuestion&)>;

// The computer's advice, which the dialog presets: the answer of a human who
// takes every preset as it stands.
inline DeclarationAnswer PresetAnswer(const DeclarationQuestion& dialog) {
    return {dialog.suit, dialog.number, dialog.target};
}

}  // namespace nuboteru
