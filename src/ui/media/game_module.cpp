#include "ui/media/game_module.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <utility>

#include "store/trusted_file.h"

namespace nuboteru {

GameModule::GameModule(QStringList folders, const QString& name)
    : folders_(std::move(folders)), fileName_(name + QStringLiteral(".so")) {}

QString GameModule::Find(std::vector<std::string>* refusals) const {
    // A folder that is not absolute finds nothing (JudgeFile takes only
    // absolute paths), so the dynamic linker is never handed a bare or
    // relative name, which it would search for in its own paths.
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(fileName_);
        const TrustVerdict verdict = JudgeFile(path.toStdString());
        if (verdict.kind == TrustVerdict::kTrusted) {
            return path;
        }
        if (verdict.kind == TrustVerdict::kRefused && refusals != nullptr) {
            refusals->push_back(path.toStdString() + ": " + verdict.reason);
        }
    }
    return QString();
}

QString GameModule::filePath() const {
    const QString found = Find(nullptr);
    if (!found.isEmpty()) {
        return found;
    }
    return folders_.isEmpty() ? fileName_ : QDir(folders_.first()).filePath(fileName_);
}

QFunctionPointer GameModule::Resolve(const char* symbol) {
    if (!library_.isLoaded()) {
        std::vector<std::string> refusals;
        const QString path = Find(&refusals);
        if (!refusalsTold_) {
            // Told once: the game goes on without the module, as without
            // one that is missing.
            refusalsTold_ = !refusals.empty();
            for (const std::string& refusal : refusals) {
                std::fprintf(stderr, "nuboteru: not loading %s\n", refusal.c_str());
            }
        }
        if (path.isEmpty()) {
            error_ = refusals.empty() ? QStringLiteral("%1: no such file").arg(filePath())
                                      : QStringLiteral(
                                            "%1: not loaded, as someone other than you or root "
                                            "could have written it")
                                            .arg(filePath());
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
    return {QCoreApplication::applicationDirPath(), QStringLiteral(NUBOTERU_INSTALLED_MODULES)};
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
