#include "ui/game_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace nuboteru {

GameModule::GameModule(QStringList folders, const QString& name)
    : folders_(std::move(folders)), fileName_(name + QStringLiteral(".so")) {}

QString GameModule::filePath() const {
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(fileName_);
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return folders_.isEmpty() ? fileName_ : QDir(folders_.first()).filePath(fileName_);
}

QFunctionPointer GameModule::Resolve(const char* symbol) {
    if (!library_.isLoaded()) {
        const QString path = filePath();
        if (!QFileInfo(path).isAbsolute()) {
            // Never a bare name: the dynamic linker would search its paths.
            error_ = QStringLiteral("%1: no folder to look in").arg(path);
            return nullptr;
        }
        library_.setFileName(path);
        // Every symbol bound at once: a module that does not fit the program
        // fails here, not in the middle of a game.
        library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library_.load()) {
            error_ = library_.errorString();
            return nullptr;
        }
    }
    const QFunctionPointer function = library_.resolve(symbol);
    // Qt says nothing useful of a missing symbol: say which.
    error_ = function != nullptr ? QString()
                                 : QStringLiteral("%1 has no function %2")
                                       .arg(library_.fileName(), QLatin1String(symbol));
    return function;
}

QStringList GameModuleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(NUBOTERU_MODULES_FROM_PROGRAM))),
            program.path()};
}

GameModule& SoundModule() {
    static GameModule module(GameModuleFolders(), QStringLiteral("nuboteru-sound"));
    return module;
}

GameModule& StatsModule() {
    static GameModule module(GameModuleFolders(), QStringLiteral("nuboteru-stats"));
    return module;
}

}  // namespace nuboteru
