#include "ui/dialogs/declaration_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "assets.h"
#include "ui/table/controls.h"
#include "ui/table/table_words.h"
#include "ui/table/utf8.h"

namespace nuboteru {

namespace {

using form::Px;
using form::TwipsRect;

constexpr QRgb kBackground = qRgb(0xFF, 0xE0, 0xC0);
constexpr QRgb kPrompt = qRgb(0xC0, 0xC0, 0xFF);
constexpr QRgb kMarkColour = qRgb(0xFF, 0xC0, 0x80);
constexpr QRgb kNumberColour = qRgb(0xFF, 0xC0, 0xC0);
constexpr QRgb kPersonColour = qRgb(0xC0, 0xFF, 0xFF);

constexpr int kClientWidth = 2760;
constexpr int kDesignedClientHeight = 3930;
// The window's height that the game sets counts the title bar and the
// borders; this much of it is not client area.
constexpr int kNonClientHeight = 450;
// 決定 sits this far above the window's lower edge.
constexpr int kSelectAboveBottom = 1000;

// The suit buttons: lefts, and the first one a little wider.
constexpr int kMarkLefts[4] = {60, 720, 1320, 1920};
// The number buttons in two rows: "A" to "7", then "8" to "K".
constexpr int kNumberLefts[13] = {150, 480, 810, 1140, 1470, 1800, 2150,
                                  135, 465, 795, 1125, 1455, 1770};
const char* const kNumberTexts[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                      "8", "9", "10", "J", "Q", "K"};
constexpr int kPersonLefts[3] = {60, 840, 1620};

// A suit drawn for the size and the screen it is shown at, so that it stays
// sharp at every table scale.
class SuitIconEngine final : public QIconEngine {
  public:
    SuitIconEngine(int suit, bool fourColour) : suit_(suit), fourColour_(fourColour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        const int side = std::min(rect.width(), rect.height());
        QImage image = assets::drawSuit(suit_, qRound(side * ratio), fourColour_);
        image.setDevicePixelRatio(ratio);
        painter->drawImage(
            QPoint(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2),
            image);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(
            assets::drawSuit(suit_, std::min(size.width(), size.height()), fourColour_));
    }
    QIconEngine* clone() const override { return new SuitIconEngine(suit_, fourColour_); }

  private:
    int suit_;
    bool fourColour_;
};

// Selects the button of `id` in the group, or `fallback` when there is none.
void Select(QButtonGroup* group, int id, int fallback) {
    QAbstractButton* button = group->button(id);
    if (button == nullptr) {
        button = group->button(fallback);
    }
    button->setChecked(true);
}

}  // namespace

DeclarationForm::DeclarationForm(QWidget* parent, const DeclarationQuestion& event, bool fourColour)
    : FormDialog(parent, tr("特別処理"), kBackground, CloseBox::kNone),
      joker_(event.joker),
      marks_(new QButtonGroup(this)),
      numbers_(new QButtonGroup(this)),
      persons_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("frmSELECT"));
    SetHelpPage(HelpPage::kRules);

    QLabel* prompt = MakeLabel(this, {.place = TwipsRect(120, 90, 2505, 240),
                                      .text = tr("選んで下さい"),
                                      .look = DialogPanel(kPrompt)});
    prompt->setObjectName(QStringLiteral("Label4"));
    FitToText(prompt);

    BuildMarks(fourColour);
    QGroupBox* numberFrame = BuildNumbers();
    QGroupBox* personFrame = BuildPersons(event.targetNames);
    Preset(event);
    // After an 8 the numbers and the targets are not asked: hidden, they
    // are neither reached by Tab nor told to a screen reader (the targets
    // would lie below the window's lower edge).
    numberFrame->setVisible(joker_);
    personFrame->setVisible(joker_);
    if (!joker_) {
        for (QButtonGroup* unasked : {numbers_, persons_}) {
            for (QAbstractButton* button : unasked->buttons()) {
                button->setFocusPolicy(Qt::NoFocus);
            }
        }
    }
    marks_->checkedButton()->setFocus();  // the arrows start from the choice
    // A choice made with the mouse takes the focus along, so that the
    // dotted line and the arrows go on from what was chosen.
    for (QButtonGroup* group : {marks_, numbers_, persons_}) {
        connect(group, &QButtonGroup::buttonClicked, this,
                [](QAbstractButton* button) { button->setFocus(Qt::MouseFocusReason); });
    }
    BuildSelect();
}

void DeclarationForm::BuildMarks(bool fourColour) {
    //: The suits' frame: the suit to call.
    const QString suits = tr("ﾏｰｸ");
    QGroupBox* markFrame = MakeFrame(this, {.name = "Frame20",
                                            .place = TwipsRect(60, 330, 2595, 975),
                                            .caption = suits,
                                            .back = kBackground});
    for (int suit = 0; suit < 4; ++suit) {
        const int width = suit == 0 ? 615 : 555;
        QPushButton* button =
            MakeButton(markFrame, {.name = form::IndexedName("optMARK", suit),
                                   .place = TwipsRect(kMarkLefts[suit], 240, width, 555),
                                   .back = kMarkColour,
                                   .checkable = true});
        button->setIcon(QIcon(new SuitIconEngine(suit, fourColour)));
        SetTableIconSize(button, QSize(32, 32));
        // A picture says nothing to a listener: the suit is said in words,
        // as the cards' names say it.
        button->setAccessibleName(words::SuitName(suit));
        button->setAccessibleDescription(suits);
        marks_->addButton(button, suit);
    }
}

QGroupBox* DeclarationForm::BuildNumbers() {
    //: The ranks' frame: the rank to call, A to K.
    const QString ranks = tr("数字");
    QGroupBox* numberFrame = MakeFrame(this, {.name = "fraSUJI",
                                              .place = TwipsRect(60, 1350, 2625, 1035),
                                              .caption = ranks,
                                              .back = kBackground});
    for (int i = 0; i < 13; ++i) {
        const int top = i < 7 ? 210 : 570;
        QPushButton* button =
            MakeButton(numberFrame, {.name = form::IndexedName("optNUM", i),
                                     .place = TwipsRect(kNumberLefts[i], top, 315, 315),
                                     .caption = QString::fromLatin1(kNumberTexts[i]),
                                     .back = kNumberColour,
                                     .checkable = true});
        button->setAccessibleDescription(ranks);
        numbers_->addButton(button, i);
    }
    return numberFrame;
}

QGroupBox* DeclarationForm::BuildPersons(const std::array<std::string, 3>& targetNames) {
    //: The frame of the players a joker can make draw: who draws.
    const QString persons = tr("ｶｰﾄﾞを引かせる人");
    QGroupBox* personFrame = MakeFrame(this, {.name = "fraPERSON",
                                              .place = TwipsRect(120, 2490, 2475, 735),
                                              .caption = persons,
                                              .back = kBackground});
    for (int p = 2; p <= 4; ++p) {
        const std::string& name = targetNames[p - 2];
        QPushButton* button =
            MakeButton(personFrame, {.name = form::IndexedName("optPERSON", p),
                                     .place = TwipsRect(kPersonLefts[p - 2], 240, 735, 360),
                                     .caption = QString::fromStdString(name),
                                     .back = kPersonColour,
                                     .checkable = true});
        // Two players of one name are told apart by their seat, for a
        // listener who cannot see which button is which.
        if (std::count(targetNames.begin(), targetNames.end(), name) > 1) {
            //: Two players of one name told apart: %1 the name, %2 the seat (2 to 4).
            button->setAccessibleName(tr("%1（%2人目）").arg(button->text()).arg(p));
        }
        button->setAccessibleDescription(persons);
        persons_->addButton(button, p);
    }
    return personFrame;
}

void DeclarationForm::Preset(const DeclarationQuestion& event) {
    // The designed selections, then the game's presets over them.
    marks_->button(0)->setChecked(true);
    numbers_->button(7)->setChecked(true);
    persons_->button(2)->setChecked(true);
    Select(marks_, event.suit, 0);
    if (joker_) {
        Select(numbers_, event.number - 1, 7);
        Select(persons_, event.target, 2);
    }
}

void DeclarationForm::BuildSelect() {
    // After an 8 the window is cut short below the suits, so that only they
    // and 決定 are seen; after the joker it shows all three groups.
    const int heightTwips = joker_ ? 4300 : 2460;
    QPushButton* select =
        MakeButton(this, {.name = "cmdSELECT",
                          .place = TwipsRect(600, heightTwips - kSelectAboveBottom, 1635, 405),
                          .caption = tr("決定"),
                          .back = kNumberColour});
    connect(select, &QPushButton::clicked, this, &QDialog::accept);
    // Arrows choose within a group, Tab goes on to the next, Enter decides.
    // There is no way out: the card played must be declared.
    SetKeyButtons(select, nullptr);

    const int clientHeight = std::min(heightTwips - kNonClientHeight, kDesignedClientHeight);
    SetClientSize(Px(kClientWidth), Px(clientHeight));
}

void DeclarationForm::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // The focus shows on the choice from the start: the dialog opens in the
    // middle of a move, for keys and mouse alike (showing a window forgets
    // that the keyboard has a place, so it is said here).
    setAttribute(Qt::WA_KeyboardFocusChange);
}

DeclarationAnswer DeclarationForm::Answer() const {
    DeclarationAnswer answer;
    answer.suit = marks_->checkedId();
    answer.number = numbers_->checkedId() + 1;
    answer.target = joker_ ? persons_->checkedId() : 0;
    return answer;
}

DeclarationAnswer AskDeclarationDialog(QWidget* parent, const DeclarationQuestion& event) {
    return AskDeclarationDialogInColours(parent, event, false);
}

DeclarationAnswer AskDeclarationDialogInColours(QWidget* parent, const DeclarationQuestion& event,
                                                bool fourColour) {
    DeclarationForm dialog(parent, event, fourColour);
    dialog.exec();
    return dialog.Answer();
}

}  // namespace nuboteru
