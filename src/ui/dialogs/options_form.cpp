#include "ui/dialogs/options_form.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include "store/codec.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/media/game_language.h"
#include "ui/table/controls.h"
#include "ui/table/utf8.h"

namespace nuboteru {

namespace {

using form::Px;
using form::TwipsRect;

constexpr QRgb kBackground = qRgb(0xFF, 0xFF, 0xC0);
constexpr QRgb kHeading = qRgb(0xC0, 0xFF, 0xC0);
constexpr QRgb kRowTitle = qRgb(0xFF, 0xFF, 0x80);
constexpr QRgb kButtonColour = qRgb(0xFF, 0xFF, 0x80);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

constexpr int kClientWidth = 5550;
constexpr int kClientHeight = 3180;
constexpr int kNameTops[4] = {660, 960, 1260, 1560};
// Far more than a name needs, and far less than the longest line the game
// reads back whole.
constexpr int kNameLength = 64;
// The ace's points, option by option.
const char* const kAceTexts[3] = {QT_TRANSLATE_NOOP("nuboteru::OptionsForm", "１点"),
                                  QT_TRANSLATE_NOOP("nuboteru::OptionsForm", "11点"),
                                  QT_TRANSLATE_NOOP("nuboteru::OptionsForm", "15点")};

// A row of option buttons: a borderless panel of the dialog's colour.
QWidget* MakeRowPanel(QWidget* parent, int top) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(TwipsRect(2400, top, 3075, 255));
    form::Paint(panel, kBackground);
    return panel;
}

}  // namespace

QValidator::State NameValidator::validate(QString& input, int&) const {
    QString refused;
    for (const QChar c : input) {
        if ((c == u',' || c == u'\r' || c == u'\n' || c == QChar(0)) && !refused.contains(c)) {
            refused += c;
        }
    }
    // Every character the code page lacks would come out as "?".
    refused += QString::fromStdString(NotInCp932(input.toStdString()));
    refused_ = refused;
    return refused.isEmpty() ? Acceptable : Invalid;
}

OptionsForm::OptionsForm(QWidget* parent, const PlayerNames& headings, SessionStrings& session,
                         const std::filesystem::path& dir)
    : FormDialog(parent, tr("ｵﾌﾟｼｮﾝ"), kBackground, CloseBox::kShown),
      logic_(headings, dir),
      session_(session) {
    setObjectName(QStringLiteral("frmOPTION"));
    SetHelpPage(HelpPage::kOptions);
    // Made in reading order, which is the order Tab visits them in.
    BuildNames();
    BuildSpeed();
    const OptionChoices& choices = logic_.Choices();
    BuildCardPoints(choices);
    BuildWinnerRule(choices);
    joker_->setCurrentIndex(choices.joker);
    speed_->setCurrentIndex(choices.speed);
    BuildButtons();
    Refresh();
    SetClientSize(Px(kClientWidth), Px(kClientHeight));
}

void OptionsForm::BuildNames() {
    // The names: default name ⇒ name box.
    // English's heading needs more than the two characters' box: it grows
    // to the right, where the row is empty.
    const int headingWidth = CurrentLanguage() == GameLanguage::kEnglish ? 660 : 420;
    MakeLabel(this, {.place = TwipsRect(120, 120, headingWidth, 240),
                     .text = tr("名前"),
                     .look = DialogPanel(kHeading)});
    MakeLabel(this, {.place = TwipsRect(120, 420, 2040, 180),
                     //: How long a name fits the table, under the heading 名前.
                     .text = tr("（漢字２文字か英字４文字）"),
                     .look = DialogText()});
    auto* validator = new NameValidator(this);
    for (int p = 1; p <= 4; ++p) {
        const int top = kNameTops[p - 1];
        QLabel* seat = MakeLabel(this, {.place = TwipsRect(120, top, 540, 255),
                                        .text = FromUtf8(kDefaultNames[p - 1]),
                                        .look = DialogPanel(kWhite, Qt::AlignHCenter)});
        seat->setObjectName(form::IndexedName("lblNAME", p));
        MakeLabel(this, {.place = TwipsRect(720, top + 60, 180, 180),
                         .text = QStringLiteral("⇒"),
                         .look = DialogText()});
        names_[p - 1] = MakeNameBox(p, *validator);
    }
}

QComboBox* OptionsForm::MakeNameBox(int p, const NameValidator& validator) {
    auto* box = new QComboBox(this);
    box->setObjectName(form::IndexedName("cboNAME", p));
    box->setGeometry(TwipsRect(960, kNameTops[p - 1], 900, 300));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setValidator(&validator);
    // A character refused is said, not silently lost.
    connect(box->lineEdit(), &QLineEdit::inputRejected, this,
            [this, box, &validator] { SayRefused(box, validator.refused()); });
    box->lineEdit()->setMaxLength(kNameLength);
    for (const std::string& item : logic_.NameItems(p)) {
        box->addItem(FromUtf8(item));
    }
    box->setCurrentIndex(-1);
    box->setEditText(FromUtf8(logic_.NameText(p)));
    form::Paint(box, kWhite);
    // The seat is told in words: the label beside the box is for the eye.
    //: A name box's name for a screen reader; %1 is the seat's default name (You, Com1...).
    const QString boxName = tr("%1の名前").arg(FromUtf8(kDefaultNames[p - 1]));
    box->setAccessibleName(boxName);
    box->lineEdit()->setAccessibleName(boxName);
    connect(box, &QComboBox::activated, this, [this, p](int index) {
        logic_.ChooseNameItem(p, static_cast<std::size_t>(index));
        Refresh();
    });
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, p](const QString& text) {
        logic_.TypeName(p, text.toStdString());
        Refresh();
    });
    return box;
}

void OptionsForm::BuildSpeed() {
    const QString speed = tr("ｶｰﾄﾞの移動ｽﾋﾟｰﾄﾞ");
    MakeLabel(
        this,
        {.place = TwipsRect(120, 2040, 1470, 240), .text = speed, .look = DialogPanel(kHeading)});
    speed_ = new QComboBox(this);
    speed_->setObjectName(QStringLiteral("cboSPEED"));
    speed_->setGeometry(TwipsRect(120, 2340, 1395, 300));
    for (const std::string& item : OptionsEdit::SpeedItems()) {
        speed_->addItem(FromUtf8(item));
    }
    form::Paint(speed_, kWhite);
    speed_->setAccessibleName(speed);
    MakeLabel(this, {.place = TwipsRect(180, 2700, 1545, 180),
                     //: Under the speed list: a smaller number moves the cards faster.
                     .text = tr("数が小さい方が速い"),
                     .look = DialogText()});
    connect(speed_, &QComboBox::activated, this, [this](int item) {
        logic_.ChooseSpeed(item);
        Refresh();
    });
}

void OptionsForm::BuildCardPoints(const OptionChoices& choices) {
    MakeLabel(this, {.place = TwipsRect(2400, 120, 960, 240),
                     .text = tr("ｶｰﾄﾞの得点"),
                     .look = DialogPanel(kHeading)});
    QWidget* aceRow = BuildAces(choices.ace);
    QWidget* faceRow = BuildFaces(choices.face);
    QWidget* jokerRow = BuildJoker();
    // The rows' panels sit below their titles.
    for (QWidget* row : {aceRow, faceRow, jokerRow}) {
        row->lower();
    }
}

QWidget* OptionsForm::BuildAces(int chosen) {
    QWidget* aceRow = MakeRowPanel(this, 420);
    MakeLabel(this, {.place = TwipsRect(2400, 450, 510, 240),
                     .text = QStringLiteral("A"),
                     .look = DialogPanel(kRowTitle, Qt::AlignHCenter)});
    auto* aces = new QButtonGroup(this);
    const int aceLefts[3] = {3060, 3840, 4680};
    for (int i = 0; i < 3; ++i) {
        aces->addButton(
            MakeChoice<QRadioButton>(aceRow, {.name = form::IndexedName("optACE", i),
                                              .place = TwipsRect(aceLefts[i] - 2400, 0, 675, 255),
                                              .caption = tr(kAceTexts[i])}),
            i);
    }
    Follow(aces, chosen, tr("Aの得点"), &OptionsEdit::ChooseAce);
    return aceRow;
}

QWidget* OptionsForm::BuildFaces(int chosen) {
    QWidget* faceRow = MakeRowPanel(this, 780);
    MakeLabel(this, {.place = TwipsRect(2400, 810, 510, 240),
                     //: The title of the row of the picture cards' points, a box 34 pixels wide.
                     .text = tr("絵札"),
                     .look = DialogPanel(kRowTitle, Qt::AlignHCenter)});
    auto* faces = new QButtonGroup(this);
    faces->addButton(
        MakeChoice<QRadioButton>(faceRow, {.name = "optEFUDA0",
                                           .place = TwipsRect(3060 - 2400, 0, 1035, 255),
                                           .caption = tr("そのまま")}),
        0);
    faces->addButton(
        MakeChoice<QRadioButton>(faceRow, {.name = "optEFUDA1",
                                           .place = TwipsRect(4140 - 2400, 0, 1335, 255),
                                           .caption = tr("すべて10点")}),
        1);
    Follow(faces, chosen, tr("絵札の得点"), &OptionsEdit::ChooseFace);
    return faceRow;
}

QWidget* OptionsForm::BuildJoker() {
    QWidget* jokerRow = MakeRowPanel(this, 1140);
    jokerRow->setGeometry(TwipsRect(2400, 1140, 3075, 300));
    MakeLabel(this, {.place = TwipsRect(2400, 1170, 510, 240),
                     .text = QStringLiteral("Joker"),
                     .look = DialogPanel(kRowTitle, Qt::AlignHCenter)});
    joker_ = new QComboBox(jokerRow);
    joker_->setObjectName(QStringLiteral("cboJOKER"));
    joker_->setGeometry(TwipsRect(3000 - 2400, 0, 915, 300));
    for (const int points : OptionsEdit::JokerPoints()) {
        //: An item of the joker's points list, a box 61 pixels wide.
        joker_->addItem(tr("%n点", nullptr, points));
    }
    form::Paint(joker_, kWhite);
    joker_->setAccessibleName(tr("Jokerの得点"));
    connect(joker_, &QComboBox::activated, this, [this](int item) {
        logic_.ChooseJoker(item);
        Refresh();
    });
    return jokerRow;
}

void OptionsForm::BuildWinnerRule(const OptionChoices& choices) {
    //: The heading of the winner's score rule: what a player who goes out scores.
    const QString winnerRule = tr("ストップしたときの点数");
    MakeLabel(this, {.place = TwipsRect(2400, 1620, 1770, 240),
                     .text = winnerRule,
                     .look = DialogPanel(kHeading)});
    auto* rules = new QButtonGroup(this);
    rules->addButton(MakeChoice<QRadioButton>(this, {.name = "optAGARI0",
                                                     .place = TwipsRect(2580, 1920, 2235, 195),
                                                     .caption = tr("０点とする")}),
                     0);
    rules->addButton(
        MakeChoice<QRadioButton>(this, {.name = "optAGARI1",
                                        .place = TwipsRect(2580, 2160, 2835, 195),
                                        .caption = tr("残り３人の合計のﾏｲﾅｽ点とする")}),
        1);
    Follow(rules, choices.winnerRule, winnerRule, &OptionsEdit::ChooseWinnerRule);
}

void OptionsForm::Follow(QButtonGroup* group, int chosen, const QString& description,
                         void (OptionsEdit::*choose)(int)) {
    group->button(chosen)->setChecked(true);
    for (QAbstractButton* button : group->buttons()) {
        button->setAccessibleDescription(description);
    }
    // What the user chooses goes to the dialog's logic, which decides 保存.
    connect(group, &QButtonGroup::idClicked, this, [this, choose](int id) {
        (logic_.*choose)(id);
        Refresh();
    });
}

void OptionsForm::BuildButtons() {
    save_ = MakeButton(this, {.name = "cmdOPSAVE",
                              .place = TwipsRect(2340, 2520, 1455, 495),
                              .caption = tr("保存"),
                              .back = kButtonColour});
    QPushButton* close = MakeButton(this, {.name = "cmdOPESC",
                                           .place = TwipsRect(3900, 2520, 1455, 495),
                                           .caption = tr("閉じる"),
                                           .back = kButtonColour});
    connect(save_, &QPushButton::clicked, this, &OptionsForm::SaveClicked);
    connect(close, &QPushButton::clicked, this, &OptionsForm::CloseClicked);
}

void OptionsForm::SayRefused(QComboBox* box, const QString& refused) {
    QString quoted;
    for (const uint code : refused.toUcs4()) {
        const char32_t character = code;
        const bool lineBreak = character == u'\r' || character == u'\n' || character == 0;
        //: Said for a line break a name box refused, in place of the character.
        const QString shown = lineBreak ? tr("改行") : QString::fromUcs4(&character, 1);
        if (!quoted.contains(shown)) {
            //: One refused character, quoted; they are said one after another.
            quoted += tr("「%1」").arg(shown);
        }
    }
    // Nothing refused by the validator: the text was cut at the longest name;
    // else the characters refused are named.
    QString told = tr("名前は%n文字までです", nullptr, kNameLength);
    if (!quoted.isEmpty()) {
        //: %1: the refused characters, each quoted.
        told = tr("%1は名前に使えません").arg(quoted);
    }
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), told, box);
}

void OptionsForm::Refresh() {
    save_->setEnabled(logic_.SaveEnabled());
}

void OptionsForm::SaveClicked() {
    if (const std::optional<FileError> error = logic_.Save()) {
        ShowFileError(this, *error);
    }
    Refresh();
}

void OptionsForm::CloseClicked() {
    logic_.Close(session_);
    accept();
}

OptionsOutcome RunOptionsDialog(QWidget* parent, const PlayerNames& headings,
                                SessionStrings& session, const std::filesystem::path& dir) {
    bool closeButton = false;
    {
        OptionsForm dialog(parent, headings, session, dir);
        if (const std::optional<FileError>& error = dialog.logic().OpeningError()) {
            ShowReadError(parent, *error, session.warnings, dir);
        }
        // 閉じる accepts; the close box rejects.
        closeButton = dialog.exec() == QDialog::Accepted;
    }
    LoadedSettings loaded = LoadSettings(NamesSource::kNamesLine, session.namesLine, dir);
    if (loaded.error) {
        ShowReadError(parent, *loaded.error, session.warnings, dir);
    }
    OptionsOutcome outcome{loaded.settings, std::nullopt};
    if (closeButton) {
        outcome.names = loaded.names;
    }
    return outcome;
}

}  // namespace nuboteru
