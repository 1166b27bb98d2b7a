/*
 * Lists the saved records beside a frame showing the chosen record's four player names and its
 * progress, and lets the player pick, delete or cancel. Every selection and deletion goes to the
 * RecordDialog logic, and the form redraws from it: FillList rebuilds the list from Items and
 * Selected, and ShowInfo rebuilds the frame from Info. The filling_ flag keeps the list's own row
 * changes during a refill from reaching the logic. Only ｷｬﾝｾﾙ (the button, or Esc) sets
 * cancelled_, and done() reads it to make the logic either cancel or accept into the session.
 * ChooseRecordToResume wraps the dialog with the save question and reads the outcome from the
 * session.
 */
#include "ui/dialogs/records_form.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "store/records.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/table/controls.h"
#include "ui/table/utf8.h"

namespace nuboteru {

namespace {

using form::Px;
using form::TwipsRect;

constexpr QRgb kBackground = qRgb(0xC0, 0xFF, 0xFF);
constexpr QRgb kListColour = qRgb(0xC0, 0xFF, 0xC0);
constexpr QRgb kButtonColour = qRgb(0x80, 0xFF, 0xFF);

constexpr int kClientWidth = 5325;
constexpr int kClientHeight = 2160;
// The frame "情報" and the places of its labels, which are given from the
// dialog's corner.
constexpr int kFrameLeft = 2760;
constexpr int kFrameTop = 180;
constexpr int kNameLefts[4] = {2880, 3420, 3960, 4500};

}  // namespace

RecordsForm::RecordsForm(QWidget* parent, SessionStrings& session, const std::filesystem::path& dir)
    : FormDialog(parent, tr("呼び出し"), kBackground, CloseBox::kShown),
      logic_(session, dir),
      session_(session) {
    setObjectName(QStringLiteral("frmLOAD"));
    SetHelpPage(HelpPage::kRecords);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstDATA"));
    list_->setAccessibleName(tr("保存したｹﾞｰﾑ"));
    list_->setGeometry(TwipsRect(120, 120, 2475, 1860));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    form::Paint(list_, kListColour);
    // The viewport receives the mouse presses and the list itself the keyboard's context-menu
    // events; eventFilter tells them apart by `watched`.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);  // the menu key

    QGroupBox* frame = MakeFrame(this, {.place = TwipsRect(kFrameLeft, kFrameTop, 2415, 1095),
                                        //: The frame of the chosen record's players and progress.
                                        .caption = tr("情報"),
                                        .back = kBackground});
    for (int p = 1; p <= 4; ++p) {
        // Places are given from the dialog's corner and turned into the frame's: the first name
        // lands at 2880−2760 = 120 twips (8 pixels) from the frame's left and 480−180 = 300 twips
        // (20 pixels) from its top.
        QLabel* name = MakeLabel(
            frame, {.place = TwipsRect(kNameLefts[p - 1] - kFrameLeft, 480 - kFrameTop, 540, 255),
                    .look = DialogPanel(kBackground, Qt::AlignHCenter)});
        name->setObjectName(form::IndexedName("lblNAME", p));
        names_[p - 1] = name;
    }
    // Made with no size; ShowInfo fits it to each new text.
    info_ = MakeLabel(frame, {.place = TwipsRect(2880 - kFrameLeft, 840 - kFrameTop, 0, 0),
                              .look = DialogText()});
    info_->setObjectName(QStringLiteral("lblINFO"));

    QPushButton* accept = MakeButton(this, {.name = "cmdLOAD",
                                            .place = TwipsRect(2760, 1440, 1155, 495),
                                            .caption = tr("決定"),
                                            .back = kButtonColour});
    QPushButton* cancel = MakeButton(this, {.name = "cmdESC",
                                            .place = TwipsRect(4020, 1440, 1155, 495),
                                            .caption = tr("ｷｬﾝｾﾙ"),
                                            .back = kButtonColour});
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    // Only this path sets cancelled_, so the close box, which also rejects, still counts as
    // accepting in done().
    connect(cancel, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        reject();
    });
    SetKeyButtons(accept, cancel);  // Esc resumes nothing, as ｷｬﾝｾﾙ
    // Row −1 arrives when the list empties or loses its current item, and it selects nothing in
    // the logic.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) {
            logic_.Select(static_cast<std::size_t>(row));
            ShowInfo();
        }
    });

    // The list is filled and the frame shown before focus and sizing, so the dialog opens on the
    // record the logic already has selected, if any.
    FillList();
    ShowInfo();
    list_->setFocus();
    // 5325 × 2160 twips give 355 × 144 pixels.
    SetClientSize(Px(kClientWidth), Px(kClientHeight));
}

void RecordsForm::FillList() {
    // While this is set, the row changes that clear and setCurrentRow cause are kept from the
    // logic, which already holds the selection being shown.
    filling_ = true;
    list_->clear();
    for (const std::string& item : logic_.Items()) {
        list_->addItem(FromUtf8(item));
    }
    if (const std::optional<std::size_t> selected = logic_.Selected()) {
        list_->setCurrentRow(static_cast<int>(*selected));
    } else {
        list_->setCurrentRow(-1);
        list_->clearSelection();
    }
    filling_ = false;
}

void RecordsForm::ShowInfo() {
    const std::optional<RecordInfo>& info = logic_.Info();
    for (int p = 0; p < 4; ++p) {
        // With no record selected, every label is emptied rather than left showing the previous
        // record.
        names_[p]->setText(info ? FromUtf8(info->names[p]) : QString());
    }
    info_->setText(info ? RecordProgressWords(info->progress) : QString());
    FitToText(info_);
}

bool RecordsForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The press opens the menu and leaves the selection as it was.
        OpenMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // Swallowing the press keeps Qt from moving the current row to the item under the pointer.
        return true;
    }
    if (watched == list_ && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        // From the keyboard, the menu opens beside the selected record.
        const QRect item = list_->visualItemRect(list_->currentItem());
        // With no current item the rect is invalid, and the menu opens at the viewport's top left.
        const QPoint at = item.isValid() ? item.center() : QPoint(0, 0);
        OpenMenu(list_->viewport()->mapToGlobal(at));
        return true;
    }
    return FormDialog::eventFilter(watched, event);
}

void RecordsForm::OpenMenu(const QPoint& at) {
    QMenu menu(this);
    QAction* del = menu.addAction(tr("削除"));
    del->setObjectName(QStringLiteral("mnuDEL"));
    QAction* esc = menu.addAction(tr("ｷｬﾝｾﾙ"));
    esc->setObjectName(QStringLiteral("mnuESC"));
    menu.setObjectName(QStringLiteral("mnuPOPUP"));
    // A dismissed menu and ｷｬﾝｾﾙ both return something other than del, and they leave the records
    // untouched.
    if (menu.exec(at) == del) {
        DeleteSelected();
    }
}

void RecordsForm::DeleteSelected() {
    const std::optional<FileError> error = logic_.DeleteSelected();
    // The list is rebuilt even when the delete failed, so it matches what the logic now holds
    // before the error is shown.
    FillList();
    if (error) {
        ShowFileError(this, *error);
    }
}

void RecordsForm::done(int result) {
    if (cancelled_) {
        logic_.Cancel(session_);
    } else {
        logic_.Accept(session_);  // 決定 and the close box
    }
    FormDialog::done(result);
}

bool ChooseRecordToResume(QWidget* parent, SessionStrings& session, bool unsaved,
                          const SaveAction& save, const std::filesystem::path& dir) {
    if (unsaved) {
        const QMessageBox::StandardButton answer =
            AskBox(parent, QMessageBox::Warning, RecordsForm::tr("ｹﾞｰﾑ読み込み"),
                   RecordsForm::tr("現在のゲーム情報を保存しますか。"),
                   QMessageBox::Yes | QMessageBox::No);
        // No goes on to the dialog without saving; only a failed save stops here.
        if (answer == QMessageBox::Yes && !save()) {
            return false;
        }
    }
    {
        // The scope destroys the dialog, after its done() has run, before the session is read.
        RecordsForm dialog(parent, session, dir);
        for (const FileError& error : dialog.logic().ListingErrors()) {
            ShowFileError(parent, error);
        }
        dialog.exec();
    }
    // Whether a record was chosen is read from the session's record name, as the logic left it in
    // done().
    return !session.recordName.empty();
}

}  // namespace nuboteru
