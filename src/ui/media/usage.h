// What `nuboteru --help` prints, in the game's language: the options, the
// files and where the help and the modules are looked for. Its first line,
// "usage: nuboteru [...]", is the same in every language, so that a script
// can tell the game's usage by it.
#pragma once

#include <QString>

namespace nuboteru {

// installedData and installedModules: the folders fixed at build time.
QString UsageText(const QString& installedData, const QString& installedModules);

}  // namespace nuboteru
