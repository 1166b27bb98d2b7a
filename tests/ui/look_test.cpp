// The table's and its dialogs' drawing at their own size, pixel by pixel:
// text clear of the borders, whole borders over the controls inside them,
// disabled captions that still read, the about box's icon and its shadow.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "support/temp_dir.h"
#include "ui/dialogs/about_form.h"
#include "ui/dialogs/options_form.h"
#include "ui/table/controls.h"
#include "ui/table/score_table.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

// `widget` as its window shows it, in the widget's own pixels.
QImage Shown(const QWidget* widget) {
    QImage image = widget->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image.copy(QRect(widget->mapTo(widget->window(), QPoint()), widget->size()));
}

QLabel* LabelWithText(const QWidget* window, const QString& text) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    qFatal("no label reads %s", qPrintable(text));
}

// The rows of `image` inside `box` holding a pixel other than `back`.
int RowsWithInk(const QImage& image, const QRect& box, QRgb back) {
    int rows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        bool ink = false;
        for (int x = box.left(); x <= box.right(); ++x) {
            ink = ink || (image.pixel(x, y) | 0xFF000000) != (back | 0xFF000000);
        }
        rows += ink ? 1 : 0;
    }
    return rows;
}

// Where ink of `label` touches its border: every pixel of the ring a table
// unit wide inside the border must be the label's background. Empty when
// none does.
QString InkBesideTheBorder(const QLabel* label) {
    const QImage shown = Shown(label);
    const QRect inside = SingleBorderInside(*label);
    const QRect room = inside.adjusted(1, 1, -1, -1);
    const QRgb back = label->palette().color(QPalette::Window).rgb();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!room.contains(x, y) && shown.pixel(x, y) != back) {
                return QStringLiteral("ink at (%1, %2)").arg(x).arg(y);
            }
        }
    }
    return {};
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

  private slots:
    void textKeepsClearOfItsBorder();
    void namesShowTheirDescenders();
    void bordersStayWholeOverTheControlsInside();
    void disabledCaptionsAreGreyedAndEmbossed();
    void aboutIconsShadowHasTheIconsShape();
};

void LookTest::textKeepsClearOfItsBorder() {
    struct Case {
        const char* what;
        std::function<QLabel*(QWidget* window)> label;
    };
    const Case cases[] = {
        {"the third score heading, as wide as its name",
         [](QWidget* window) { return window->findChild<QLabel*>("lblNAME3"); }},
        {"a row's name sized to its text",
         [](QWidget* window) {
             auto* name = window->findChild<QLabel*>("lblNAME5");
             name->setText(QStringLiteral("Egypt"));
             FitToText(name);
             return name;
         }},
        {"the winner's score heading",
         [](QWidget* options) { return LabelWithText(options, "ストップしたときの点数"); }},
        {"the joker's row title", [](QWidget* options) { return LabelWithText(options, "Joker"); }},
        {"the card speed's heading",
         [](QWidget* options) { return LabelWithText(options, "ｶｰﾄﾞの移動ｽﾋﾟｰﾄﾞ"); }},
    };
    auto check = [](const Case& c, QWidget* window) {
        const QString problem = InkBesideTheBorder(c.label(window));
        return problem.isEmpty() ? QString() : QString::fromUtf8(c.what) + ": " + problem;
    };
    QStringList problems;
    {
        TableFixture table(std::make_unique<SeededRandom>(1));
        QCOMPARE(table.Text("lblNAME3"), QStringLiteral("Com2"));
        for (int i = 0; i < 2; ++i) {
            problems << check(cases[i], table.window.get());
        }
    }
    TempDir dir;
    SessionStrings session;
    OptionsForm options(nullptr, {"You", "Com1", "Com2", "Com3"}, session, dir.path());
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    for (int i = 2; i < static_cast<int>(std::size(cases)); ++i) {
        problems << check(cases[i], &options);
    }
    options.hide();  // as after exec(): the dialog is not torn down while it shows
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void LookTest::namesShowTheirDescenders() {
    // "Egypt" in the row's name label shows as many rows of ink as the word
    // has on its own: the bottom border covers none of g, y and p.
    TableFixture table(std::make_unique<SeededRandom>(1));
    auto* name = table.Find<QLabel>("lblNAME5");
    name->setText(QStringLiteral("Egypt"));
    FitToText(name);
    const QRgb back = name->palette().color(QPalette::Window).rgb();
    const QFontMetrics metrics(name->font());
    QImage alone(metrics.horizontalAdvance(name->text()) + 8, metrics.height() + 8,
                 QImage::Format_RGB32);
    alone.fill(back);
    {
        QPainter painter(&alone);
        painter.setFont(name->font());
        painter.setPen(name->palette().color(QPalette::WindowText));
        painter.drawText(4, 4 + metrics.ascent(), name->text());
    }
    const int rows = RowsWithInk(alone, alone.rect(), back);
    QCOMPARE(RowsWithInk(Shown(name), SingleBorderInside(*name), back), rows);
}

void LookTest::bordersStayWholeOverTheControlsInside() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    // The continuation panel, whose title bar is wider than the panel, and
    // the declaration banner, whose text stands a pixel left of its inside.
    table.Find<QLabel>("lblCHANGE")->setText(QStringLiteral("ﾊｰﾄの8に変えます"));
    for (const char* name : {"picCONT0", "picCONT1", "picCHANGE"}) {
        table.Find<QWidget>(name)->show();
        table.Find<QWidget>(name)->raise();
    }
    for (const char* name : {"picCONT1", "picCHANGE"}) {
        const QWidget* panel = table.Find<QWidget>(name);
        const QImage shown = Shown(panel);
        const QRect inside = SingleBorderInside(*panel);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (!inside.contains(x, y) && shown.pixel(x, y) != qRgb(0, 0, 0)) {
                    QFAIL(qPrintable(QStringLiteral("%1: the border is covered at (%2, %3)")
                                         .arg(QString::fromLatin1(name))
                                         .arg(x)
                                         .arg(y)));
                }
            }
        }
    }
}

void LookTest::disabledCaptionsAreGreyedAndEmbossed() {
    TableFixture table(std::make_unique<SeededRandom>(1));
    for (const char* name : {"cmdDATASAVE", "cmdOPTION"}) {
        auto* button = table.Find<QPushButton>(name);
        const QColor face = button->palette().color(QPalette::Button);
        button->setEnabled(false);
        const QImage shown = Shown(button);
        // Inside the bevel: the caption grey at its darkest, nothing darker,
        // and the white copy of it down and right lighter than the face.
        const QRect inner = shown.rect().adjusted(2, 2, -2, -2);
        int darkest = 0xFF;
        int lighter = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                darkest = std::min(darkest, qGray(pixel));
                const QColor colour(pixel);
                lighter += colour.red() > face.red() && colour.green() >= face.green() &&
                                   colour.blue() > face.blue()
                               ? 1
                               : 0;
            }
        }
        QVERIFY2(darkest >= 0x70 && darkest <= 0x90, name);
        QVERIFY2(lighter > 0, name);
    }
}

void LookTest::aboutIconsShadowHasTheIconsShape() {
    // Where neither the icon nor its shadow's own shape stands, the box
    // shows its background: no dark square round the cards.
    AboutForm about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage box = about.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto* icon = about.findChild<QLabel*>(QStringLiteral("picIcon"));
    const auto* shadow = about.findChild<QWidget*>(QStringLiteral("Picture1"));
    QVERIFY(icon != nullptr && shadow != nullptr);
    const QImage shape = icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb back = qRgb(0xC0, 0xFF, 0xC0);
    auto opaqueAt = [&](QPoint at, QPoint origin) {
        const QPoint p = at - origin;
        return shape.rect().contains(p) && qAlpha(shape.pixel(p)) > 0;
    };
    int bare = 0;
    for (int y = shadow->y(); y < shadow->y() + shadow->height(); ++y) {
        for (int x = shadow->x(); x < shadow->x() + shadow->width(); ++x) {
            const QPoint at(x, y);
            if (opaqueAt(at, shadow->pos()) || opaqueAt(at, icon->pos())) {
                continue;
            }
            ++bare;
            QCOMPARE(box.pixel(at) | 0xFF000000, back);
        }
    }
    QVERIFY(bare > 0);  // the icon is not square: there is ground to see
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::LookTest>(argc, argv);
}

#include "look_test.moc"
