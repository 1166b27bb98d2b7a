// The game's own strings (names, file names, reasons) are UTF-8 in
// std::string below the window; the window shows them as QString.
#pragma once

#include <QString>
#include <string>

namespace nuboteru {

inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace nuboteru
