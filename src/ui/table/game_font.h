// The game's one typeface, in pixel sizes.
//
// Every text of the window and its dialogs is set in "ＭＳ Ｐゴシック", which
// a Linux desktop lacks: the face is mapped once at start-up onto IPAPGothic
// (Debian's fonts-ipafont-gothic, with proportional kana like the original).
// Sizes are pixels as at 96 dpi (9 pt = 12 px, 14.25 pt = 19 px, 15.75 pt =
// 21 px, 27.75 pt = 37 px) so that the layout does not move with the
// screen's dpi.
#pragma once

#include <QFont>
#include <QString>

namespace nuboteru {

inline const QString kGameFace = QStringLiteral("ＭＳ Ｐゴシック");

// Maps the game's face onto the installed one; call once before any widget
// is made (main() and every UI test's set-up).
inline void InstallGameFace() {
    QFont::insertSubstitution(kGameFace, QStringLiteral("IPAPGothic"));
}

inline QFont GameFont(int pixels, bool bold = false) {
    QFont font(kGameFace);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The face holds every character the game shows: looking for fallback
    // faces would only slow the window's start.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace nuboteru
