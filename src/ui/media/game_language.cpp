/*
 * Decides the language of a run and installs its translations. ChooseLanguage prefers the command
 * line, then the word kept in the config, then the desktop's list. ParseLanguage and LanguageWord
 * convert between the enum and its word. InstallTranslations records the choice in the file-local
 * `current`, installs Qt's catalogue, and for English also the game's, falling back to Japanese
 * when that fails.
 */
#include "ui/media/game_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace nuboteru {

namespace {
// Stays Japanese until SetCurrentLanguage or InstallTranslations runs, so code that never installs
// translations reads Japanese.
GameLanguage current = GameLanguage::kJapanese;
}  // namespace

std::optional<GameLanguage> ParseLanguage(const QString& word) {
    if (word == QLatin1String("ja")) {
        return GameLanguage::kJapanese;
    }
    if (word == QLatin1String("en")) {
        return GameLanguage::kEnglish;
    }
    return std::nullopt;
}

QString LanguageWord(GameLanguage language) {
    return language == GameLanguage::kEnglish ? QStringLiteral("en") : QStringLiteral("ja");
}

GameLanguage DesktopLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QString lower = name.toLower();
        // The first entry the game speaks decides: ["de-DE", "en-GB", "ja-JP"] skips de-DE and
        // returns English.
        if (lower == QLatin1String("c") || lower == QLatin1String("posix") ||
            lower.startsWith(QLatin1String("ja"))) {
            return GameLanguage::kJapanese;
        }
        if (lower.startsWith(QLatin1String("en"))) {
            return GameLanguage::kEnglish;
        }
    }
    return GameLanguage::kEnglish;
}

GameLanguage ChooseLanguage(std::optional<GameLanguage> commandLine, const QString& kept,
                            const QStringList& uiLanguages) {
    if (commandLine) {
        return *commandLine;
    }
    if (const std::optional<GameLanguage> chosen = ParseLanguage(kept)) {
        return *chosen;
    }
    return DesktopLanguage(uiLanguages);
}

bool InstallTranslations(QCoreApplication& app, GameLanguage language) {
    SetCurrentLanguage(language);
    const QString word = LanguageWord(language);
    // Qt's words for its standard buttons and dialogs ("Cancel", the file
    // dialog), where Debian's qt6-translations-l10n put them; without them
    // those stay in English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + word,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    if (language == GameLanguage::kJapanese) {
        return true;
    }
    auto* game = new QTranslator(&app);
    if (!game->load(QStringLiteral(":/i18n/nuboteru_") + word + QStringLiteral(".qm"))) {
        delete game;
        // Set back to Japanese because the game's texts stay Japanese; Qt's English catalogue, if
        // it loaded, stays installed.
        SetCurrentLanguage(GameLanguage::kJapanese);
        return false;
    }
    QCoreApplication::installTranslator(game);
    return true;
}

GameLanguage CurrentLanguage() {
    return current;
}

void SetCurrentLanguage(GameLanguage language) {
    current = language;
}

}  // namespace nuboteru
