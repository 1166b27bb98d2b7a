#include "ui/dialogs/about_form.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "assets.h"
#include "nuboteru_version.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"

namespace nuboteru {

namespace {

using form::Px;
using form::TwipsRect;

constexpr QRgb kBackground = qRgb(0xC0, 0xFF, 0xC0);
constexpr QRgb kShadow = qRgb(0x40, 0x40, 0x40);
constexpr QRgb kOkColour = qRgb(0x80, 0xFF, 0x80);

// The size of the title: 14.25 points.
constexpr int kTitlePixels = 19;

// A label that shows its text on the dialog's own colour, sized to the text.
QLabel* MakeAutoLabel(QWidget* parent, const QString& text, int left, int top,
                      const QString& name) {
    QLabel* label = MakeLabel(
        parent, {.place = TwipsRect(left, top, 0, 0), .text = text, .look = DialogText()});
    label->setObjectName(name);
    FitToText(label);
    return label;
}

// The game's icon, drawn anew for the size it is shown at.
class IconLabel final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        setPixmap(assets::appIcon().pixmap(size(), devicePixelRatioF()));
    }
};

// The icon's shadow: the icon's own shape in the shadow colour, so that it
// falls only where the icon stands (a square would show round the cards as
// a dark box).
class IconShadow final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QImage shape = assets::appIcon().pixmap(size(), devicePixelRatioF()).toImage();
        shape = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter tint(&shape);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shape.rect(), kShadow);
        tint.end();
        QPainter painter(this);
        painter.drawImage(rect(), shape);
    }
};

}  // namespace

QString VersionText() {
    return AboutForm::tr("ﾊﾞｰｼﾞｮﾝ %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

AboutForm::AboutForm(QWidget* parent)
    //: The about box's title; %1 is the game's name.
    : FormDialog(parent, tr("%1のﾊﾞｰｼﾞｮﾝ情報").arg(GameTitle()), kBackground, CloseBox::kNone) {
    setObjectName(QStringLiteral("frmAbout"));

    auto* shadow = new IconShadow(this);
    shadow->setObjectName(QStringLiteral("Picture1"));
    shadow->setGeometry(TwipsRect(255, 315, 480, 480));

    auto* icon = new IconLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(TwipsRect(180, 240, 480, 480));
    icon->setPixmap(assets::appIcon().pixmap(icon->size()));

    QLabel* title = MakeAutoLabel(this, GameTitle(), 960, 180, QStringLiteral("lblTitle"));
    SetTableFont(title, GameFont(kTitlePixels, true));
    FitToText(title);
    MakeAutoLabel(this, VersionText(), 1080, 600, QStringLiteral("lblVersion"));
    //: What the game is, under its name and version: two lines of a box 138 pixels wide.
    const QString what = tr("３人のコンピュータと遊ぶカードゲーム");
    QLabel* description = MakeLabel(
        this, {.place = TwipsRect(1080, 900, 2070, 420), .text = what, .look = DialogText()});
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton* ok = MakeButton(this, {.name = "cmdOK",
                                        .place = TwipsRect(2640, 1380, 1380, 525),
                                        .caption = QStringLiteral("OK"),
                                        .back = kOkColour});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    SetKeyButtons(ok, ok);  // Enter and Esc both close the box

    SetClientSize(Px(4230), Px(2085));
}

void ShowAbout(QWidget* parent) {
    AboutForm about(parent);
    about.exec();
}

}  // namespace nuboteru
