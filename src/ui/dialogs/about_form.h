// The about box frmAbout ("新ヌボテルのﾊﾞｰｼﾞｮﾝ情報"): the title, the
// version, what the game is, and the icon with its shadow.
#pragma once

#include <QString>

#include "ui/dialogs/form_style.h"

namespace nuboteru {

// The version the about box shows: "ﾊﾞｰｼﾞｮﾝ 1.1.1".
QString VersionText();

// Shows the about box over `parent` until OK, Enter or Esc closes it. Opened
// by a click on picEIGHT(0), picEIGHT(1) or a credit caption:
//
//     ShowAbout(window);
void ShowAbout(QWidget* parent);

// The box itself, for tests: built, not yet shown.
class AboutForm : public form::FormDialog {
    Q_OBJECT

  public:
    explicit AboutForm(QWidget* parent);
};

}  // namespace nuboteru
