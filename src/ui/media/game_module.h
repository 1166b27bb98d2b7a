// The game's own loadable modules, opened the first time they are needed.
//
// The sound effects (Qt Multimedia and the audio server's libraries) and the
// chart of 成績 (Qt Charts and OpenGL) are several megabytes of libraries
// that a window that is only looked at never needs. They live in two small
// modules of the game's own, nuboteru-sound.so and nuboteru-stats.so, which
// the game opens with QLibrary at the first sound and the first 成績.
//
// The modules are looked for only in the program's own folder (a build
// tree) and then in the installation's private library folder, an absolute
// path fixed at build time. Never a folder found from the program's place
// (a build below /tmp would look in /tmp/lib), the current directory nor a
// path from the environment, which someone else could set. A module that
// someone other than the user or root could have written is not loaded at
// all (store/trusted_file.h): the game says so once on stderr and goes on as
// without the module.
#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

#include "match/table_events.h"

class QWidget;

namespace nuboteru {

struct StatsFigures;
class SoundSink;

// One module: its file is looked for in `folders`, in order, and opened at
// the first Resolve; a file that others could have written counts as none. A module that is missing
// or cannot be opened is not an error of the game: Resolve says so with a null function and error()
// says why, for the user. The module stays loaded as long as the program runs (what it made may
// still be alive when this object goes).
class GameModule {
  public:
    // `name` is the file's name without ".so" ("nuboteru-sound").
    GameModule(QStringList folders, const QString& name);

    // The function `symbol` of the module, opening it first; null when the
    // module is missing, cannot be opened or lacks the function.
    QFunctionPointer Resolve(const char* symbol);

    // The file opened, or else the one that would be (in the first folder).
    QString filePath() const;
    // Why the last Resolve failed (Qt's words, with the file's path).
    const QString& error() const { return error_; }

  private:
    // The first file in `folders_` that only the user or root could have
    // written, or empty; each file passed over for that is added to
    // `refusals` with the reason.
    QString Find(std::vector<std::string>* refusals) const;

    QStringList folders_;
    QString fileName_;
    QLibrary library_;
    QString error_;
    bool refusalsTold_ = false;
};

// Where the program's modules are: the program's folder (a build tree), then
// the installed private folder fixed at build time.
QStringList GameModuleFolders();

// The program's two modules, opened from GameModuleFolders().
GameModule& SoundModule();
GameModule& StatsModule();

// --- What each module offers ---

// nuboteru-sound: a sink playing the ten effects stored at `files` (the
// resource paths of the effects, in the order of Sound). The caller owns it.
using SoundFiles = std::array<QString, kSoundCount>;
using NewSoundSinkFunction = SoundSink* (*)(const SoundFiles& files);
inline constexpr char kNewSoundSink[] = "nuboteru_new_sound_sink";

// nuboteru-stats: the chart of 成績's totals (chtTOTALS) for `figures`,
// without a parent yet.
using NewTotalsChartFunction = QWidget* (*)(const StatsFigures& figures, double scale);
inline constexpr char kNewTotalsChart[] = "nuboteru_new_totals_chart";

}  // namespace nuboteru
