#include "ui/media/usage.h"

#include <QCoreApplication>

namespace nuboteru {

namespace {

// The synopsis, untranslated: option names are the same in every language.
constexpr char kSynopsis[] =
    "usage: nuboteru [--seed N] [--data-dir DIR] [--scale F] [--four-colour]\n"
    "                [--language ja|en] [--help] [--version]\n"
    "\n";

}  // namespace

QString UsageText(const QString& installedData, const QString& installedModules) {
    QString text = QString::fromLatin1(kSynopsis);
    //: nuboteru --help: the options. Keep each line within 79 columns and the option names as
    //: they are.
    text += QCoreApplication::translate(
        "Usage",
        "  --seed N          時計の代わりに N で初期化した乱数で配る。同じシードと同じ\n"
        "                    手なら同じ対戦になる（強いコンピュータの読みも同じ）\n"
        "  --data-dir DIR    設定・名前・記録を DIR に置く（なければ作る）。\n"
        "                    \".\" なら今いるフォルダ\n"
        "  --scale F         テーブルを F 倍の大きさで開く（1 から 8）。指定しなければ\n"
        "                    前回閉じたときの大きさで開く\n"
        "  --four-colour     この回だけクラブを緑、ダイヤを青で表示する\n"
        "  --language ja|en  この回だけ日本語（ja）か英語（en）で表示する。指定しなければ\n"
        "                    追加設定の言語、それもなければデスクトップの言語に合わせる\n"
        "  -h, --help        この説明を表示する\n"
        "  --version         ゲームの版を表示する\n"
        "\n");
    //: nuboteru --help: the files. Keep the file names and paths as they are.
    text += QCoreApplication::translate(
        "Usage",
        "ファイル（nuboteru(6) に詳しく）: ゲームは次のファイルをデータフォルダに置く。\n"
        "データフォルダは $XDG_DATA_HOME/nuboteru、XDG_DATA_HOME がなければ\n"
        "~/.local/share/nuboteru、--data-dir があればそのフォルダ:\n"
        "  Option.txt      設定: カードの得点、ストップしたときの点数、スピード\n"
        "  Gamer.txt       プレイヤー名の履歴\n"
        "  *.tos           保存した対戦の記録（１対戦に１ファイル）\n"
        "  Stats.txt       成績に表示する、１対戦に１行の記録\n"
        "  Kept.txt        前回ウィンドウを閉じたときのゲーム。次の起動で続ける\n"
        "                  （壊れたものは Kept.txt.damaged として残す）\n"
        "ウィンドウの大きさと追加設定の選択は別に\n"
        "  $XDG_CONFIG_HOME/nuboteru/nuboteru.conf (~/.config/nuboteru/nuboteru.conf)\n"
        "に置く。\n");
    //: nuboteru --help: where the help and the modules are looked for; %1 and %2 are folders.
    text += QCoreApplication::translate(
                "Usage",
                "ヘルプ tosvika.chm はデータフォルダ、プログラムと同じフォルダ、\n"
                "  %1\n"
                "の順に探し、モジュール nuboteru-sound.so と nuboteru-stats.so は\n"
                "プログラムと同じフォルダ、\n"
                "  %2\n"
                "の順に探す。あなたと root 以外が書き換えられるヘルプやモジュールは\n"
                "使わない。\n"
                "\n")
                .arg(installedData, installedModules);
    //: nuboteru --help: the environment variable for tests.
    text += QCoreApplication::translate(
        "Usage",
        "テストとベンチマーク専用:\n"
        "  NUBOTERU_TIME_SCALE=F   間合い・カードの移動・ターンの間を F 倍の時間にする\n"
        "                          （0.01 なら100倍の速さ）\n");
    return text;
}

}  // namespace nuboteru
