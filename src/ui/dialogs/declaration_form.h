// The declaration dialog frmSELECT ("特別処理"): after the human plays an 8,
// a suit; after the joker, a suit, a number and the opponent who draws.
#pragma once

#include <array>
#include <string>

#include "match/table_events.h"
#include "ui/dialogs/declaration_answer.h"
#include "ui/dialogs/form_style.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace nuboteru {

// Opens the dialog over `parent` with the presets of the table's question
// and returns the choice once 決定 is pressed (Enter presses it too). The
// dialog has no close box, and Esc does nothing. This is an AskDeclaration:
// the playback stops its queue, calls it and hands the answer to the match
// (Match::Declare):
//
//     const DeclarationAnswer a = AskDeclarationDialog(window, question);
//     match.Declare({a.suit, a.number, a.target}, preset);
//
// The suits are drawn in the deck's colours: with `fourColour`, clubs green
// and diamonds blue.
DeclarationAnswer AskDeclarationDialog(QWidget* parent, const DeclarationQuestion& event);
DeclarationAnswer AskDeclarationDialogInColours(QWidget* parent, const DeclarationQuestion& event,
                                                bool fourColour);

// The dialog itself, for tests: built and preset, not yet shown.
class DeclarationForm : public form::FormDialog {
    Q_OBJECT

  public:
    DeclarationForm(QWidget* parent, const DeclarationQuestion& event, bool fourColour = false);

    // What the buttons show now.
    DeclarationAnswer Answer() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The three groups of buttons, each in its frame; the frames of the
    // numbers and of the targets are returned to be hidden after an 8.
    void BuildMarks(bool fourColour);
    QGroupBox* BuildNumbers();
    QGroupBox* BuildPersons(const std::array<std::string, 3>& targetNames);
    // The buttons chosen as the dialog opens.
    void Preset(const DeclarationQuestion& event);
    // 決定 at the foot of the window, which is cut to it.
    void BuildSelect();

    bool joker_;
    QButtonGroup* marks_;
    QButtonGroup* numbers_;
    QButtonGroup* persons_;
};

}  // namespace nuboteru
