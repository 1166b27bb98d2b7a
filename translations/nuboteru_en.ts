<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>HelpWindow</name>
    <message>
        <source>ヘルプﾌｧｲﾙ（tosvika.chm）がありません</source>
        <translation>The help file (tosvika.chm) is missing</translation>
    </message>
    <message>
        <source>ヘルプﾌｧｲﾙ（tosvika.chm）を読み込めません。
ﾌｧｲﾙの読み取り権限を確かめてください。</source>
        <translation>The help file (tosvika.chm) cannot be read.
Check that you may read the file.</translation>
    </message>
    <message>
        <source>ヘルプﾌｧｲﾙ（tosvika.chm）を開くﾌﾟﾛｸﾞﾗﾑがありません。
xchmなどのHTML Helpﾋﾞｭｰｱをｲﾝｽﾄｰﾙしてください（sudo apt install xchm）。</source>
        <translation>No program opens the help file (tosvika.chm).
Install an HTML Help viewer such as xchm (sudo apt install xchm).</translation>
    </message>
    <message>
        <source>ヘルプを開くﾌﾟﾛｸﾞﾗﾑ（xdg-open）を起動できません。
xdg-utilsをｲﾝｽﾄｰﾙしてください（sudo apt install xdg-utils）。</source>
        <translation>The program that opens the help (xdg-open) cannot be started.
Install xdg-utils (sudo apt install xdg-utils).</translation>
    </message>
    <message>
        <source>新ヌボテル ヘルプ</source>
        <translation>New Nuboteru Help</translation>
    </message>
    <message>
        <source>ヘルプのページ「%1」を表示できません。
ゲームをｲﾝｽﾄｰﾙし直してください。</source>
        <extracomment>A help page that the program does not hold; %1 is its file name.</extracomment>
        <translation>The help page “%1” cannot be shown.
Please reinstall the game.</translation>
    </message>
    <message>
        <source>戻る</source>
        <extracomment>The help window&apos;s buttons, each with its tip: the page seen before, the page seen after going back, the contents page.</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>前のページ（Alt+←）</source>
        <translation>Previous page (Alt+←)</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>次のページ（Alt+→）</source>
        <translation>Next page (Alt+→)</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>ヘルプの目次</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>HTML Help で開く</source>
        <extracomment>Shown where the desktop has a viewer for the compiled help document.</extracomment>
        <translation>Open in HTML Help</translation>
    </message>
    <message>
        <source>同じヘルプをﾃﾞｽｸﾄｯﾌﾟのHTML Helpﾋﾞｭｰｱで開きます</source>
        <translation>Opens the same help in the desktop&apos;s HTML Help viewer</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>  --seed N          時計の代わりに N で初期化した乱数で配る。同じシードと同じ
                    手なら同じ対戦になる（強いコンピュータの読みも同じ）
  --data-dir DIR    設定・名前・記録を DIR に置く（なければ作る）。
                    &quot;.&quot; なら今いるフォルダ
  --scale F         テーブルを F 倍の大きさで開く（1 から 8）。指定しなければ
                    前回閉じたときの大きさで開く
  --four-colour     この回だけクラブを緑、ダイヤを青で表示する
  --language ja|en  この回だけ日本語（ja）か英語（en）で表示する。指定しなければ
                    追加設定の言語、それもなければデスクトップの言語に合わせる
  -h, --help        この説明を表示する
  --version         ゲームの版を表示する

</source>
        <extracomment>nuboteru --help: the options. Keep each line within 79 columns and the option names as they are.</extracomment>
        <translation>  --seed N          deal from the generator seeded with N instead of the clock,
                    so that the same seed and the same moves replay the same
                    match (the strong computers&apos; look-ahead too)
  --data-dir DIR    keep the settings, the names and the records in DIR (made
                    when missing); &quot;.&quot; keeps them in the current directory
  --scale F         open the table at F times its size (1 to 8); without it the
                    window opens at the size it had when last closed
  --four-colour     clubs green and diamonds blue, for this session
  --language ja|en  speak Japanese (ja) or English (en), for this session;
                    without it the language chosen in More settings, else the
                    desktop&apos;s
  -h, --help        show this text
  --version         show the game&apos;s version

</translation>
    </message>
    <message>
        <source>ファイル（nuboteru(6) に詳しく）: ゲームは次のファイルをデータフォルダに置く。
データフォルダは $XDG_DATA_HOME/nuboteru、XDG_DATA_HOME がなければ
~/.local/share/nuboteru、--data-dir があればそのフォルダ:
  Option.txt      設定: カードの得点、ストップしたときの点数、スピード
  Gamer.txt       プレイヤー名の履歴
  *.tos           保存した対戦の記録（１対戦に１ファイル）
  Stats.txt       成績に表示する、１対戦に１行の記録
  Kept.txt        前回ウィンドウを閉じたときのゲーム。次の起動で続ける
                  （壊れたものは Kept.txt.damaged として残す）
ウィンドウの大きさと追加設定の選択は別に
  $XDG_CONFIG_HOME/nuboteru/nuboteru.conf (~/.config/nuboteru/nuboteru.conf)
に置く。
</source>
        <extracomment>nuboteru --help: the files. Keep the file names and paths as they are.</extracomment>
        <translation>Files (as nuboteru(6) tells them): the game keeps these in its data folder,
$XDG_DATA_HOME/nuboteru, or ~/.local/share/nuboteru when XDG_DATA_HOME is
not set, unless --data-dir names another:
  Option.txt      the settings: card points, the winner&apos;s score, the speed
  Gamer.txt       the history of the player names
  *.tos           the saved match records, one file each
  Stats.txt       the statistics, a line for every match
  Kept.txt        the game in progress when the window last closed, brought
                  back on the next start (a damaged one is set aside as
                  Kept.txt.damaged)
The window&apos;s size and the choices of More settings are kept apart, in
  $XDG_CONFIG_HOME/nuboteru/nuboteru.conf (~/.config/nuboteru/nuboteru.conf)
</translation>
    </message>
    <message>
        <source>ヘルプ tosvika.chm はデータフォルダ、プログラムと同じフォルダ、
  %1
の順に探し、モジュール nuboteru-sound.so と nuboteru-stats.so は
プログラムと同じフォルダ、
  %2
の順に探す。あなたと root 以外が書き換えられるヘルプやモジュールは
使わない。

</source>
        <extracomment>nuboteru --help: where the help and the modules are looked for; %1 and %2 are folders.</extracomment>
        <translation>The help tosvika.chm is looked for in the data folder, then beside the
program, then in
  %1
and the modules nuboteru-sound.so and nuboteru-stats.so beside the program,
then in
  %2
A help document or module that someone other than you or root could have
written is passed over.

</translation>
    </message>
    <message>
        <source>テストとベンチマーク専用:
  NUBOTERU_TIME_SCALE=F   間合い・カードの移動・ターンの間を F 倍の時間にする
                          （0.01 なら100倍の速さ）
</source>
        <extracomment>nuboteru --help: the environment variable for tests.</extracomment>
        <translation>For tests and benchmarks only:
  NUBOTERU_TIME_SCALE=F   pauses, flights and the turn pace take F times
                          their time (0.01 plays a hundred times as fast)
</translation>
    </message>
</context>
</TS>
