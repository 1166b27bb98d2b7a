// nuboteru: the card table.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/data_folder.h"
#include "app/integer_option.h"
#include "game/random.h"
#include "match/match.h"
#include "nuboteru_version.h"
#include "ui/dialogs/dialog_messages.h"
#include "ui/dialogs/extra_settings.h"
#include "ui/dialogs/file_words.h"
#include "ui/media/game_language.h"
#include "ui/media/heap.h"
#include "ui/media/module_sound_sink.h"
#include "ui/media/usage.h"
#include "ui/table/main_window.h"
#include "ui/table/window_lifetime.h"
#include "ui/table/window_size.h"

namespace {

// The usage, in the language of this run (ui/media/usage.h).
std::string Usage() {
    return nuboteru::UsageText(QStringLiteral(NUBOTERU_INSTALLED_DATA),
                               QStringLiteral(NUBOTERU_INSTALLED_MODULES))
        .toStdString();
}

// The user's config (window size, deck colours, the choices of 追加設定):
// ~/.config/nuboteru/nuboteru.conf. Set before anything reads it.
void NameTheConfig() {
    QCoreApplication::setOrganizationName(QStringLiteral("nuboteru"));
    QCoreApplication::setApplicationName(QStringLiteral("nuboteru"));
}

// The language the game was asked for: the command line's, the one kept
// from 追加設定, the desktop's.
nuboteru::GameLanguage LanguageOfRun(std::optional<nuboteru::GameLanguage> commandLine) {
    return nuboteru::ChooseLanguage(commandLine, nuboteru::KeptLanguageChoice(),
                                    QLocale::system().uiLanguages());
}

// --help, or an unknown option: the usage in the language asked for or the
// one of the run.
struct ShowUsage {
    std::optional<nuboteru::GameLanguage> language;
    // For an unknown option, the line that names it, said on standard error
    // before the usage; empty for --help.
    std::string mistake;
};

// The usage on standard output after --help (status 0), on standard error
// after the mistake's line (status 2). An application without a display is
// enough to translate.
int PrintUsage(int argc, char** argv, const ShowUsage& usage) {
    QCoreApplication words(argc, argv);
    NameTheConfig();
    nuboteru::InstallTranslations(words, LanguageOfRun(usage.language));
    if (usage.mistake.empty()) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "%s\n%s", usage.mistake.c_str(), Usage().c_str());
    return 2;
}

bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

[[noreturn]] void NoDisplay() {
    std::fprintf(stderr,
                 "nuboteru: no display can be opened; the game needs a graphical desktop\n");
    std::_Exit(1);
}

// While the application object is made, Qt's complaints about a display it
// cannot open are held back; the fatal one becomes our one line.
QtMessageHandler gPreviousHandler = nullptr;
void StartupHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        NoDisplay();
    }
    // Anything else said then ("could not connect to display", "could not
    // load the platform plugin") only leads up to the fatal one.
}

// The seed of --seed, or nothing once what is wrong with `text` is said on
// one line.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    const auto parsed = nuboteru::ParseIntegerOption<std::int64_t>("--seed", text, "a seed");
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "nuboteru: %s\n", problem->c_str());
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(std::get<std::int64_t>(parsed));
}

// What the command line asks for.
struct CommandLine {
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    double tableScale = 0;  // 0: the size the window had when last closed
    bool fourColour = false;
    std::optional<nuboteru::GameLanguage> language;  // nothing: the kept choice or the desktop's
};

// The line that names an unknown option, or a word that is no option, of a
// command line Qt could not parse or that has such a word; nothing when the
// mistake is another.
std::optional<std::string> UnknownOption(const QCommandLineParser& parser, bool parsed) {
    if (parser.unknownOptionNames().isEmpty() && !parsed) {
        return std::nullopt;
    }
    // Qt's own words name the option without its dashes.
    QString unknown =
        parsed ? parser.positionalArguments().front() : parser.unknownOptionNames().front();
    if (!parsed) {
        unknown.prepend(unknown.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"));
    }
    return "nuboteru: unknown option " + unknown.toStdString();
}

// What is wrong with a command line that lacks an option's value.
void TellMissingValue(const QCommandLineParser& parser, const QStringList& arguments) {
    // Only the last option can lack one.
    const QString last = arguments.back();
    if (last == QStringLiteral("--data-dir")) {
        std::fputs("nuboteru: --data-dir needs a folder\n", stderr);
    } else if (last.startsWith(QStringLiteral("--"))) {
        std::fprintf(stderr, "nuboteru: %s needs a value\n", qPrintable(last));
    } else {
        std::fprintf(stderr, "nuboteru: %s\n", qPrintable(parser.errorText()));
    }
}

// The table's scale of --scale (1 to 8), or nothing once what is wrong with
// `text` is said on one line.
std::optional<double> ParseScale(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 1.0) ||
        value > nuboteru::kMostTableScale) {
        std::fprintf(stderr, "nuboteru: --scale needs a number from 1 to 8, not \"%s\"\n",
                     text.c_str());
        return std::nullopt;
    }
    return value;
}

// The command line, the usage to show (after --help, or an unknown option),
// or the status the program ends with at once: 0 after --version, 2 after
// another mistake, told on standard error in one line.
std::variant<CommandLine, ShowUsage, int> ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("N"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), {}, QStringLiteral("DIR"));
    const QCommandLineOption scale(QStringLiteral("scale"), {}, QStringLiteral("F"));
    const QCommandLineOption fourColour(QStringLiteral("four-colour"));
    const QCommandLineOption language(QStringLiteral("language"), {}, QStringLiteral("ja|en"));
    QCommandLineParser parser;
    parser.addOptions({help, version, seed, dataDir, scale, fourColour, language});
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        return ShowUsage{nuboteru::ParseLanguage(parser.value(language)), {}};
    }
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        if (std::optional<std::string> unknown = UnknownOption(parser, parsed)) {
            return ShowUsage{nuboteru::ParseLanguage(parser.value(language)), *unknown};
        }
        TellMissingValue(parser, arguments);
        return 2;
    }
    if (parser.isSet(version)) {
        std::fputs("nuboteru " NUBOTERU_VERSION "\n", stdout);
        return 0;
    }
    CommandLine line;
    if (parser.isSet(seed)) {
        line.seed = ParseSeed(parser.value(seed).toStdString());
        if (!line.seed) {
            return 2;
        }
    }
    if (parser.isSet(dataDir)) {
        const std::string folder = parser.value(dataDir).toStdString();
        if (folder.empty()) {
            std::fputs("nuboteru: --data-dir needs a folder\n", stderr);
            return 2;
        }
        line.dataDir = folder;
    }
    if (parser.isSet(scale)) {
        const std::optional<double> value = ParseScale(parser.value(scale).toStdString());
        if (!value) {
            return 2;
        }
        line.tableScale = *value;
    }
    line.fourColour = parser.isSet(fourColour);
    if (parser.isSet(language)) {
        line.language = nuboteru::ParseLanguage(parser.value(language));
        if (!line.language) {
            std::fprintf(stderr, "nuboteru: --language needs ja or en, not \"%s\"\n",
                         qPrintable(parser.value(language)));
            return 2;
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<CommandLine, ShowUsage, int> read = ReadCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&read)) {
        return *status;
    }
    if (const ShowUsage* usage = std::get_if<ShowUsage>(&read)) {
        return PrintUsage(argc, argv, *usage);
    }
    const CommandLine& line = std::get<CommandLine>(read);
    if (!HasDisplay()) {
        NoDisplay();
    }

    nuboteru::KeepLargeBlocksApart();
    gPreviousHandler = qInstallMessageHandler(StartupHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(gPreviousHandler);
    NameTheConfig();
    // The desktop entry's name, so that a dock or a Wayland compositor pairs
    // the window with its launcher and icon (X11 pairs by the window's class,
    // the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral(NUBOTERU_APP_ID));
    // One language for the whole run, before the first word is shown.
    if (!nuboteru::InstallTranslations(app, LanguageOfRun(line.language))) {
        std::fputs("nuboteru: the English catalogue could not be loaded; speaking Japanese\n",
                   stderr);
    }

    using namespace nuboteru;
    // A folder that cannot be made or written is told once the window shows;
    // the game still reads what is there, and writes nothing anywhere else.
    const std::filesystem::path folder = line.dataDir.value_or(DefaultDataFolder(std::getenv));
    const std::optional<FileError> folderProblem = PrepareDataFolder(folder);
    if (folderProblem) {
        std::fprintf(stderr, "nuboteru: data folder %s: %s\n", folderProblem->file.c_str(),
                     FileReasonWords(folderProblem->reason).toUtf8().constData());
    }

    PrepareGameLook();
    WindowSetup setup;
    setup.dataDir = folder;
    setup.random = std::make_unique<SeededRandom>(line.seed.value_or(ClockSeed()));
    // A seeded game's strong computers replay too, as in the simulator.
    if (line.seed) {
        setup.strongSeeds = Match::SeedsFrom(*line.seed);
    }
    setup.tableScale = line.tableScale;
    setup.fourColour = line.fourColour;
    bool scaleOk = false;
    const double scale = qEnvironmentVariable("NUBOTERU_TIME_SCALE").toDouble(&scaleOk);
    if (scaleOk && scale >= 0) {
        setup.timeScale = scale;
    }
    // The sound stack (Qt Multimedia and the audio output, some 3 MB) is
    // loaded with its module when the first sound plays: a window that is
    // only looked at, or a game with no sound yet, does not carry it.
    ModuleSoundSink sound(SoundModule());  // outlives the window that plays it
    MainWindow window(std::move(setup));
    window.SetSoundSink(&sound);
    window.show();
    EndOnSessionEnd(window);
    QTimer::singleShot(0, &window, [&window, &folderProblem] {
        if (folderProblem) {
            AskBox(&window, QMessageBox::Warning, GameTitle(),
                   DataFolderUnwritableWords(*folderProblem), QMessageBox::Ok);
        }
        window.ReportStartupProblems();
        window.BringBackKeptGame();
    });
    return app.exec();
}
