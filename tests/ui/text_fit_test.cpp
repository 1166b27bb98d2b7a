// Every control of the table and its dialogs shows its whole text, in each
// language the game speaks and at the table's scales 1, 1.5 and 2. The
// windows were laid out by hand for the Japanese texts; English words run
// longer, and a caption that fits in Japanese may be cut in English. Each
// text is measured in the font it is drawn in against the box it is drawn
// in (text_fit.h says how, kind by kind), and every cut one is named at once.
//
// With NUBOTERU_TEXT_FIT_SHOTS naming a folder, every window is also written
// there as a picture, <language>-<scale>-<window>-<state>.png, with
// controls.txt listing each text measured, for a person to look at
// (`cmake --build <build> --target text-fit-shots` writes them into the
// build folder).
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

#include "dialog_test_support.h"
#include "game/game_settings.h"
#include "store/kept_game.h"
#include "text_fit.h"
#include "ui/access/keys.h"
#include "ui/dialogs/about_form.h"
#include "ui/dialogs/declaration_form.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/dialogs/form_style.h"
#include "ui/dialogs/options_form.h"
#include "ui/dialogs/records_form.h"
#include "ui/dialogs/stats_chart.h"
#include "ui/dialogs/stats_form.h"
#include "ui/media/game_language.h"
#include "ui/table/game_font.h"
#include "window_fixture.h"

namespace nuboteru::test {

namespace {

// The game speaks `language` while this lives, through `translator` (none:
// the sources' own Japanese); afterwards Japanese again.
class Speaking {
  public:
    Speaking(GameLanguage language, std::unique_ptr<QTranslator> translator)
        : translator_(std::move(translator)) {
        if (translator_ != nullptr) {
            QCoreApplication::installTranslator(translator_.get());
        }
        SetCurrentLanguage(language);
    }
    ~Speaking() {
        if (translator_ != nullptr) {
            QCoreApplication::removeTranslator(translator_.get());
        }
        SetCurrentLanguage(GameLanguage::kJapanese);
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

  private:
    std::unique_ptr<QTranslator> translator_;
};

struct LanguageCase {
    const char* name;
    GameLanguage language;
    const char* catalogue;  // the game's, built in; none for Japanese
};
const LanguageCase kLanguages[] = {
    {"Japanese", GameLanguage::kJapanese, nullptr},
    {"English", GameLanguage::kEnglish, ":/i18n/nuboteru_en.qm"},
};
const qreal kScales[] = {1.0, 1.5, 2.0};

std::unique_ptr<QTranslator> Catalogue(const char* path) {
    if (path == nullptr) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(path))) {
        qFatal("the catalogue %s can't be loaded", path);
    }
    return translator;
}

// Each state a window case brings its window to is handed on with a word
// for it; an empty word for the passing states of a game being played.
using Look = std::function<void(QWidget* window, const QString& state)>;

struct WindowCase {
    const char* name;
    std::function<void(TableFixture& table, const Look& look)> show;
};

// The table has come to the state `reached` says, or the test can't go on.
void Reach(const TableFixture& table, const std::function<bool()>& reached, const char* what) {
    if (!table.RunUntil(reached)) {
        qFatal("the table never came to %s", what);
    }
}

void ShowTable(TableFixture& t, const Look& look) {
    QWidget* window = t.window.get();
    look(window, QStringLiteral("before a game"));
    t.window->OnStart();
    Reach(
        t, [&] { return t.OfferOpen(); }, "the human's move");
    look(window, QStringLiteral("the human to move"));
    t.window->OnTableCommand(KeyAction::kPause);
    look(window, QStringLiteral("paused"));
    t.window->OnTableCommand(KeyAction::kPause);
    // The rest of the game played for the human, every step looked at: the
    // rows' messages, calls, the chain and the banner come and go.
    t.Click(QStringLiteral("chkAUTOPLAY"));
    Reach(
        t,
        [&] {
            look(window, {});
            return !t.engine().GameRunning() && t.Idle();
        },
        "the game's end");
    look(window, QStringLiteral("after a game"));
    // The play log of the whole game, opened once it has its lines.
    t.window->OnTableCommand(KeyAction::kPlayLog);
    look(Find<QWidget>(window, "frmLOG"), QStringLiteral("play log after a game"));
    t.window->OnTableCommand(KeyAction::kPlayLog);
    t.window->OnCont();
    Reach(
        t, [&] { return t.Visible(QStringLiteral("picCONT1")); }, "the continuation panel");
    look(window, QStringLiteral("continuation panel"));
}

// A message box the window asks, answered `answer` once looked at.
void LookAtBox(const Look& look, QMessageBox::StandardButton answer) {
    WhenModalOpens([&look, answer](QWidget* box) {
        look(box, QStringLiteral("asked"));
        static_cast<QMessageBox*>(box)->button(answer)->click();
    });
}

// A dialog made over the table, shown without waiting for its answer.
WindowCase Dialog(const char* name,
                  std::function<std::unique_ptr<QWidget>(TableFixture& table)> make) {
    return {name, [make = std::move(make)](TableFixture& t, const Look& look) {
                const std::unique_ptr<QWidget> dialog = make(t);
                dialog->show();
                look(dialog.get(), QStringLiteral("open"));
            }};
}

StatsReport FewMatches() {
    StatsReport report;
    StatsFigures& figures = report.figures;
    figures.finished = 5;
    figures.stopped = 1;
    figures.finishedStandard = 3;
    figures.finishedStrong = 1;
    figures.finishedMixed = 1;
    const char* names[] = {"You", "Com1", "Com2", "Com3"};
    for (int i = 0; i < 4; ++i) {
        PlayerFigures player;
        player.name = names[i];
        player.matches = 5;
        player.won = i == 1 ? 2 : 1;
        player.totalSum = 100 + 37 * i;
        player.best = 4 + i;
        player.worst = 60 + 11 * i;
        player.gamesWon = 7 - i;
        player.stopped = i == 0 ? 1 : 0;
        figures.players.push_back(player);
    }
    return report;
}

std::vector<WindowCase> Windows() {
    return {
        {"table", ShowTable},
        {"stop question",
         [](TableFixture& t, const Look& look) {
             t.window->OnStart();
             Reach(
                 t, [&] { return t.OfferOpen(); }, "the human's move");
             LookAtBox(look, QMessageBox::No);
             t.window->OnStop();
         }},
        {"quit question",
         [](TableFixture& t, const Look& look) {
             LookAtBox(look, QMessageBox::No);
             t.window->close();
         }},
        {"play log",
         [](TableFixture& t, const Look& look) {
             t.window->OnTableCommand(KeyAction::kPlayLog);
             look(Find<QWidget>(t.window.get(), "frmLOG"), QStringLiteral("open"));
             t.window->OnTableCommand(KeyAction::kPlayLog);  // closed again for the next
         }},
        Dialog("about",
               [](TableFixture& t) { return std::make_unique<AboutForm>(t.window.get()); }),
        Dialog("declaration",
               [](TableFixture& t) {
                   return std::make_unique<DeclarationForm>(
                       t.window.get(),
                       DeclarationQuestion{true, 1, 5, 3, {"Com1", "Com2", "Com3"}});
               }),
        Dialog("extra settings",
               [](TableFixture& t) {
                   return std::make_unique<ExtraSettingsForm>(t.window.get(), ExtraSettings{});
               }),
        Dialog("options",
               [](TableFixture& t) {
                   return std::make_unique<OptionsForm>(t.window.get(), kDefaultNames,
                                                        t.window->session(), t.dir.path());
               }),
        Dialog("records",
               [](TableFixture& t) {
                   t.dir.Write("A.tos", "You,Com1,Com2,Com3\r\n12,0,25,7\r\n");
                   auto form = std::make_unique<RecordsForm>(t.window.get(), t.window->session(),
                                                             t.dir.path());
                   Find<QListWidget>(form.get(), "lstDATA")->setCurrentRow(0);
                   return form;
               }),
        Dialog("statistics",
               [](TableFixture& t) {
                   return std::make_unique<StatsForm>(t.window.get(), FewMatches(), NewTotalsChart);
               }),
    };
}

// Japanese texts the layout cuts today, each by its last column of ink,
// kept here to be fixed in the layout, and allowed for no other text (nor
// for a translation of them): "scale window: control 「text」". One that is
// no longer cut fails the test until it is taken off the list.
const QStringList kCutToday = {
    // The option buttons of the ace's points end a pixel short of "点".
    QStringLiteral("1× options: optACE1 「11点」"),
    QStringLiteral("1× options: optACE2 「15点」"),
};

// Where the pictures go, if anywhere.
QString ShotsFolder() {
    return qEnvironmentVariable("NUBOTERU_TEXT_FIT_SHOTS");
}

QString FileWord(QString words) {
    return words.replace(QLatin1Char(' '), QLatin1Char('-'));
}

QString Describe(const QString& where, const TextFit& fit) {
    return QStringLiteral("%1: %2 (%3) 「%4」 %5 %6 px, box %7 px")
        .arg(where, fit.control, fit.kind, fit.text,
             fit.tall ? QStringLiteral("tall") : QStringLiteral("wide"))
        .arg(fit.needed)
        .arg(fit.room);
}

// The names of the cut controls of `window`.
QStringList CutControls(const QWidget* window) {
    QStringList cut;
    for (const TextFit& fit : MeasureWindow(window)) {
        if (fit.cut) {
            cut << fit.control;
        }
    }
    return cut;
}

// A catalogue of one line: `source`, in whatever context, reads `longer`.
class OneLongerLine final : public QTranslator {
  public:
    OneLongerLine(QString source, QString longer)
        : source_(std::move(source)), longer_(std::move(longer)) {}
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source) == source_ ? longer_ : QString();
    }
    bool isEmpty() const override { return false; }

  private:
    QString source_;
    QString longer_;
};

// A window of one control of each kind, each at a size that shows its
// Japanese text whole, its texts looked up in the catalogues installed.
std::unique_ptr<QWidget> OneOfEachKind(qreal scale) {
    auto window = std::make_unique<QWidget>();
    ScaleTable(window.get(), scale);
    SetTableFont(window.get(), GameFont(form::kTextPixels));  // a dialog's text, at the scale
    auto words = [](const char* source) {
        return QCoreApplication::translate("TextFitCheck", source);
    };
    MakeLabel(window.get(), {.name = QStringLiteral("lblBORDERED"),
                             .place = {8, 8, 74, 16},
                             .text = words("場のカード"),
                             .look = {.back = layout::kFieldHeadingBack}});
    MakeLabel(window.get(), {.name = QStringLiteral("lblPLAIN"),
                             .place = {100, 8, 40, 16},
                             .text = words("名前"),
                             .look = DialogText()});
    QWidget* panel =
        MakePanel(window.get(),
                  {.name = QStringLiteral("picPANEL"), .place = {160, 8, 60, 20}, .border = true});
    QLabel* fitted = MakeLabel(panel, {.name = QStringLiteral("lblFITTED"),
                                       .place = {2, 2, 1, 1},
                                       .text = words("残り"),
                                       .look = DialogText()});
    FitToText(fitted);
    QLabel* wrapped = MakeLabel(window.get(), {.name = QStringLiteral("lblWRAPPED"),
                                               .place = {240, 8, 80, 16},
                                               .text = words("カードゲーム"),
                                               .look = DialogText()});
    wrapped->setWordWrap(true);
    MakeButton(
        window.get(),
        {.name = QStringLiteral("cmdBUTTON"), .place = {8, 40, 60, 23}, .caption = words("決定")});
    MakeChoice<QCheckBox>(window.get(), {.name = QStringLiteral("chkTICK"),
                                         .place = {80, 40, 90, 16},
                                         .caption = words("音を消す")});
    MakeChoice<QRadioButton>(window.get(), {.name = QStringLiteral("optCHOICE"),
                                            .place = {180, 40, 60, 16},
                                            .caption = words("強い")});
    auto* combo = new QComboBox(window.get());
    combo->setObjectName(QStringLiteral("cboITEMS"));
    combo->addItem(words("標準"));
    PlaceInTable(combo, {250, 40, 70, 22});
    MakeFrame(
        window.get(),
        {.name = QStringLiteral("fraFRAME"), .place = {8, 72, 100, 50}, .caption = words("情報")});
    auto* table = new QTableWidget(1, 2, window.get());
    table->setObjectName(QStringLiteral("tblTABLE"));
    PlaceInTable(table, {120, 72, 200, 80});
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(words("順位")));
    table->setHorizontalHeaderItem(1, new QTableWidgetItem(words("優勝")));
    table->setItem(0, 0, new QTableWidgetItem(words("中断")));
    table->setColumnWidth(0, layout::ToPixels(60, scale));
    table->setColumnWidth(1, layout::ToPixels(60, scale));
    window->resize(layout::ToPixels(QRect(0, 0, 380, 170), scale).size());
    window->show();
    return window;
}

}  // namespace

// Kana, kanji and the full- and half-width forms the game's texts use.
bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}"
                       "\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// Everything a screen reader can be told of `window` and what it holds -
// each object's name, description, value, help and text, shown or not yet -
// that has a Japanese character in it.
QStringList JapaneseSaid(QWidget* window) {
    QStringList found;
    const std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&](QAccessibleInterface* object, const QString& path) {
            if (object == nullptr || !object->isValid()) {
                return;
            }
            const QObject* named = object->object();
            const QString name = named != nullptr && !named->objectName().isEmpty()
                                     ? named->objectName()
                                     : QString::number(object->role(), 16);
            const QString here = path + '/' + name;
            QStringList texts;
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description,
                                                 QAccessible::Value, QAccessible::Help}) {
                texts << object->text(kind);
            }
            if (QAccessibleTextInterface* text = object->textInterface()) {
                texts << text->text(0, text->characterCount());
            }
            for (const QString& text : texts) {
                if (HasJapanese(text)) {
                    found << QStringLiteral("%1 「%2」").arg(here, text);
                }
            }
            for (int i = 0; i < object->childCount(); ++i) {
                walk(object->child(i), here);
            }
        };
    walk(QAccessible::queryAccessibleInterface(window), QString());
    return found;
}

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlShowsItsWholeText() {
        QStringList cut;
        QStringList cutToday;
        QStringList listing;
        for (const LanguageCase& language : kLanguages) {
            const Speaking speaking(language.language, Catalogue(language.catalogue));
            for (const qreal scale : kScales) {
                for (const WindowCase& window : Windows()) {
                    const QString at = QStringLiteral("%1× %2").arg(scale).arg(window.name);
                    const QString where = QString::fromLatin1(language.name) + ' ' + at;
                    // Each text of each control once, however often it is shown.
                    QSet<QString> measured;
                    const Look look = [&](QWidget* shown, const QString& state) {
                        for (const TextFit& fit : MeasureWindow(shown)) {
                            if (measured.contains(fit.control + fit.text)) {
                                continue;
                            }
                            measured.insert(fit.control + fit.text);
                            listing << Describe(where, fit);
                            const QString known =
                                QStringLiteral("%1: %2 「%3」").arg(at, fit.control, fit.text);
                            if (fit.cut && kCutToday.contains(known)) {
                                cutToday << known;
                            } else if (fit.cut) {
                                cut << Describe(where, fit);
                            }
                        }
                        if (!ShotsFolder().isEmpty() && !state.isEmpty()) {
                            shown->grab().save(
                                QDir(ShotsFolder())
                                    .filePath(FileWord(QStringLiteral("%1-%2-%3-%4.png")
                                                           .arg(language.name)
                                                           .arg(scale)
                                                           .arg(window.name, state))));
                        }
                    };
                    TableFixture table(std::make_unique<SeededRandom>(5), {}, scale);
                    window.show(table, look);
                }
            }
        }
        if (!ShotsFolder().isEmpty()) {
            QFile file(QDir(ShotsFolder()).filePath(QStringLiteral("controls.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QTextStream(&file) << listing.join(QLatin1Char('\n')) << '\n';
        }
        for (const QString& known : kCutToday) {
            if (!cutToday.contains(known)) {
                cut << known + QStringLiteral(" is whole now: take it off the list of cut texts");
            }
        }
        // Qt Test cuts a long message short: the list goes out line by line.
        for (const QString& line : cut) {
            qWarning("cut: %s", qPrintable(line));
        }
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts cut, each said above").arg(cut.size())));
    }

    // In English, a screen reader is told no Japanese word of the table, of
    // any dialog or of the play log: every name, description and text is
    // translated (the players' names are the defaults, English already).
    void anEnglishScreenSaysNoJapanese() {
        {
            // The walk hears what a screen reader hears: in Japanese, the
            // table's names and its play log's lines.
            QStringList heard;
            TableFixture table(std::make_unique<SeededRandom>(5), {}, 1.0);
            ShowTable(table, [&](QWidget* shown, const QString&) { heard << JapaneseSaid(shown); });
            const QString all = heard.join('\n');
            QVERIFY2(all.contains(QStringLiteral("場のカード")), qPrintable(all.left(2000)));
            QVERIFY2(all.contains(QStringLiteral("第1ｹﾞｰﾑ")), qPrintable(all.left(2000)));
        }
        const Speaking speaking(GameLanguage::kEnglish, Catalogue(kLanguages[1].catalogue));
        QStringList said;
        for (const WindowCase& window : Windows()) {
            const Look look = [&](QWidget* shown, const QString&) {
                for (const QString& line : JapaneseSaid(shown)) {
                    const QString where = QStringLiteral("%1: %2").arg(window.name, line);
                    if (!said.contains(where)) {
                        said << where;
                    }
                }
            };
            TableFixture table(std::make_unique<SeededRandom>(5), {}, 1.0);
            window.show(table, look);
        }
        for (const QString& line : said) {
            qWarning("said in Japanese: %s", qPrintable(line));
        }
        QVERIFY2(said.isEmpty(),
                 qPrintable(QStringLiteral("%1 Japanese texts, each said above").arg(said.size())));
    }

    // The files never change with the language: the same seeded game played
    // in Japanese and in English keeps the same bytes, the play log's lines
    // too (kept as their codes and values, so that a game kept in one
    // language comes back in the other).
    void theKeptGameIsTheSameInEitherLanguage() {
        std::string kept[2];
        for (int i = 0; i < 2; ++i) {
            const Speaking speaking(kLanguages[i].language, Catalogue(kLanguages[i].catalogue));
            // Seeded as `nuboteru --seed 21` seeds it, the strong players too.
            TableFixture t(std::make_unique<SeededRandom>(21), {}, 1.0, Match::SeedsFrom(21));
            t.window->BringBackKeptGame();  // as at start: the game is kept from now on
            t.window->OnStart();
            // Some turns in, on the human's fourth move, passing the others.
            int offers = 0;
            Reach(
                t,
                [&] {
                    if (!t.Idle() || !t.engine().GameRunning() || !t.OfferOpen()) {
                        return false;
                    }
                    if (++offers == 4) {
                        return true;
                    }
                    t.Click(QStringLiteral("cmdPASS"));
                    return false;
                },
                "the human's fourth move");
            // Written by a thread of its own, the kept game catches up.
            QTRY_VERIFY([&] {
                const KeptGameRead read = ReadKeptGame(t.dir.path());
                return read.game && read.game->state == t.engine().Keep();
            }());
            QFile file(QString::fromStdString((t.dir.path() / "Kept.txt").string()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            kept[i] = file.readAll().toStdString();
        }
        QVERIFY(kept[0].find("line ") != std::string::npos);
        QVERIFY(kept[0] == kept[1]);
    }

    // The measuring sees the translated text: one control of each kind
    // whose text a catalogue makes far too long is named, and only it.
    void aTextTooLongInTranslationIsNamed() {
        const QString tooLong =
            QStringLiteral("A text grown far too long for the box it was laid out in");
        struct Case {
            const char* name;
            const char* source;  // the text made longer; none: nothing is
            QStringList cut;
        };
        const Case cases[] = {
            {"nothing longer", nullptr, {}},
            {"a bordered label", "場のカード", {"lblBORDERED"}},
            {"a plain label", "名前", {"lblPLAIN"}},
            {"a label sized to its text, past its panel", "残り", {"lblFITTED"}},
            {"a word-wrapped label", "カードゲーム", {"lblWRAPPED"}},
            {"a push button", "決定", {"cmdBUTTON"}},
            {"a check box", "音を消す", {"chkTICK"}},
            {"an option button", "強い", {"optCHOICE"}},
            {"a combo box's item", "標準", {"cboITEMS"}},
            {"a frame's caption", "情報", {"fraFRAME"}},
            {"a table's cell", "中断", {"tblTABLE[0,0]"}},
            {"a table's heading", "優勝", {"tblTABLE heading 1"}},
        };
        for (const Case& c : cases) {
            for (const qreal scale : kScales) {
                const Speaking speaking(
                    GameLanguage::kEnglish,
                    c.source == nullptr
                        ? nullptr
                        : std::make_unique<OneLongerLine>(QString::fromUtf8(c.source), tooLong));
                const std::unique_ptr<QWidget> window = OneOfEachKind(scale);
                QStringList cut = CutControls(window.get());
                cut.sort();
                QVERIFY2(cut == c.cut, qPrintable(QStringLiteral("%1 at %2: %3")
                                                      .arg(c.name)
                                                      .arg(scale)
                                                      .arg(cut.join(QStringLiteral(", ")))));
            }
        }
    }
};

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    return nuboteru::test::RunTableTest<nuboteru::test::TextFitTest>(argc, argv);
}

#include "text_fit_test.moc"
