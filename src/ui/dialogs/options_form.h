// The options dialog frmOPTION ("ｵﾌﾟｼｮﾝ"): the player names with their
// history, card points, the winner's score rule and the card speed.
#pragma once

#include <array>
#include <filesystem>

#include <QValidator>

#include "match/options_edit.h"
#include "match/session.h"
#include "store/settings_files.h"
#include "ui/dialogs/form_style.h"

class QButtonGroup;
class QComboBox;
class QPushButton;

namespace nuboteru {

// What the options dialog leaves for the window.
struct OptionsOutcome {
    Settings settings;  // as the settings file says now
    // The names 閉じる gave; none after the close box, which leaves the
    // names as they were before the dialog opened.
    std::optional<PlayerNames> names;
};

// Runs the options button cmdOPTION: opens the dialog over `parent` on the
// files of `dir`, the name boxes starting from the score table's `headings`;
// waits until it is closed; then reads the settings again. Every file that
// could not be read or written is shown in a message box, a file that could
// not be read only when the player has not been warned of it in that state
// yet (session.warnings); what could not be read gives the defaults. The
// window then applies the result and shows any names:
//
//     const OptionsOutcome s = RunOptionsDialog(window, match.headings(), session);
//     playback.Command([&](Match& m) { return m.ApplySettings(s.settings, s.names); });
OptionsOutcome RunOptionsDialog(QWidget* parent, const PlayerNames& headings,
                                SessionStrings& session, const std::filesystem::path& dir = ".");

// What a name box takes: no "," (the files separate names by it, so a name
// holding one would shift every later field when read back), no line break,
// and only characters that the files' code page can hold ("é" of "José"
// would come back as "?"). The boxes also take at most 64 characters.
// What it refused last is kept, so that the box can say which characters
// it could not take.
class NameValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    // The characters of the text looked at last that a name can't hold,
    // each once (none when it was taken).
    const QString& refused() const { return refused_; }

  private:
    mutable QString refused_;
};

// The dialog itself, for tests: built and preset, not yet shown.
class OptionsForm : public form::FormDialog {
    Q_OBJECT

  public:
    OptionsForm(QWidget* parent, const PlayerNames& headings, SessionStrings& session,
                const std::filesystem::path& dir);

    const OptionsEdit& logic() const { return logic_; }

  private:
    // The dialog's parts, made from the top left down, then to the right.
    void BuildNames();
    QComboBox* MakeNameBox(int p, const NameValidator& validator);
    void BuildSpeed();
    void BuildCardPoints(const OptionChoices& choices);
    // Each row of the card points: its panel, which lies below its title.
    QWidget* BuildAces(int chosen);
    QWidget* BuildFaces(int chosen);
    QWidget* BuildJoker();
    void BuildWinnerRule(const OptionChoices& choices);
    void BuildButtons();
    // A group of option buttons shows `chosen`, each button described to a
    // screen reader, and the group tells `choose` of the user's choice.
    void Follow(QButtonGroup* group, int chosen, const QString& description,
                void (OptionsEdit::*choose)(int));

    // Tells, beside the name box, which characters it could not take.
    void SayRefused(QComboBox* box, const QString& refused);
    void Refresh();
    void SaveClicked();
    void CloseClicked();

    OptionsEdit logic_;
    SessionStrings& session_;
    std::array<QComboBox*, 4> names_{};
    QComboBox* speed_ = nullptr;
    QComboBox* joker_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace nuboteru
