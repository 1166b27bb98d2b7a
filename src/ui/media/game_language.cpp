#include "ui/media/game_language.h"

namespace nuboteru {

namespace {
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

GameLanguage CurrentLanguage() {
    return current;
}

void SetCurrentLanguage(GameLanguage language) {
    current = language;
}

}  // namespace nuboteru
