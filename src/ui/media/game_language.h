// The language the game speaks: Japanese, its own, or English.
//
// Japanese is the language every text is written in; English is a
// translation loaded at start (translations/nuboteru_en.ts, compiled to a
// .qm file). One language holds for a whole run: the program decides it
// before the first window (from --language, else the choice kept from
// 追加設定, else the desktop's languages) and never changes it while
// running, so a choice made in 追加設定 takes effect on the next start.
// What the game keeps in its files never depends on it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace nuboteru {

enum class GameLanguage { kJapanese, kEnglish };

// The key in the user's config (QSettings) that keeps 追加設定's choice:
// "ja", "en", or missing/empty to follow the desktop.
inline constexpr char kLanguageKey[] = "language";

// "ja" -> Japanese, "en" -> English; anything else (the desktop's, empty,
// an unknown word) -> nullopt.
std::optional<GameLanguage> ParseLanguage(const QString& word);
// "ja" or "en".
QString LanguageWord(GameLanguage language);

// The desktop's language: the first of `uiLanguages` (as
// QLocale::system().uiLanguages() gives them, "en-GB", "ja-JP", "C") that
// the game speaks. Japanese for a Japanese language and for the C and POSIX
// locales; English for an English one, and for a list without either.
GameLanguage DesktopLanguage(const QStringList& uiLanguages);

// The language of this run, as the program set it at start (Japanese until
// then, which is what the tests without a translation see).
GameLanguage CurrentLanguage();
void SetCurrentLanguage(GameLanguage language);

}  // namespace nuboteru
