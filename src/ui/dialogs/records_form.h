// The record dialog frmLOAD ("呼び出し") and the two score-frame actions
// around it: saving the score table as a record, and resuming a record.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "match/record_dialog.h"
#include "match/session.h"
#include "ui/dialogs/form_style.h"

class QLabel;
class QListWidget;

namespace nuboteru {

// The score frame's 読込 (cmdLOAD), its dialogs only: when the match is
// `unsaved`, asks "現在のゲーム情報を保存しますか。" (Yes runs `save`; a save
// that fails ends here, so that nothing unsaved is overwritten); then opens
// the record dialog on the records of `dir`. Returns whether a record was
// chosen: the session then names it (recordName, recordLine), and the window
// hands it to the match (Match::ResumeRecord) once the dialogs are closed:
//
//     if (ChooseRecordToResume(window, session, !match.saved(), save)) {
//         playback.Command([&](Match& m) {
//             return m.ResumeRecord(session.recordName, session.recordLine);
//         });
//     }
using SaveAction = std::function<bool()>;
bool ChooseRecordToResume(QWidget* parent, SessionStrings& session, bool unsaved,
                          const SaveAction& save, const std::filesystem::path& dir = ".");

// The dialog itself, for tests: built on the records of dir, not yet shown.
// 決定 and the close box keep the record selected last in the session;
// ｷｬﾝｾﾙ empties it. A right press on the list, or the menu key, opens its
// menu with 削除 and ｷｬﾝｾﾙ. Enter presses 決定 (or the focused button), Esc
// ｷｬﾝｾﾙ.
class RecordsForm : public form::FormDialog {
    Q_OBJECT

  public:
    RecordsForm(QWidget* parent, SessionStrings& session, const std::filesystem::path& dir);

    const RecordDialog& logic() const { return logic_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

  private:
    void FillList();
    void ShowInfo();
    void DeleteSelected();
    // The list's menu (削除, ｷｬﾝｾﾙ) at `at`, on the screen.
    void OpenMenu(const QPoint& at);

    RecordDialog logic_;
    SessionStrings& session_;
    bool cancelled_ = false;
    bool filling_ = false;
    QListWidget* list_ = nullptr;
    std::array<QLabel*, 4> names_{};
    QLabel* info_ = nullptr;
};

}  // namespace nuboteru
