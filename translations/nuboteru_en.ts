<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>DeckWords</name>
    <message>
        <source>カードの絵柄「%1」が見つかりません。標準の絵柄を使います。</source>
        <translation>The card deck “%1” is not there. The standard deck is used.</translation>
    </message>
    <message>
        <source>カードの絵柄「%1」のファイルが読めません。標準の絵柄を使います。</source>
        <translation>Can&apos;t read the file of the card deck “%1”. The standard deck is used.</translation>
    </message>
    <message>
        <source>カードの絵柄「%1」のファイルが大きすぎます。標準の絵柄を使います。</source>
        <translation>The file of the card deck “%1” is too large. The standard deck is used.</translation>
    </message>
    <message>
        <source>カードの絵柄「%1」のファイルはSVGではありません。標準の絵柄を使います。</source>
        <translation>The file of the card deck “%1” is not an SVG. The standard deck is used.</translation>
    </message>
    <message>
        <source>カードの絵柄「%1」のファイルが壊れています。標準の絵柄を使います。</source>
        <translation>The file of the card deck “%1” is damaged. The standard deck is used.</translation>
    </message>
    <message>
        <source>カードの絵柄「%1」には足りないカードがあります。標準の絵柄を使います。</source>
        <translation>The card deck “%1” lacks some cards. The standard deck is used.</translation>
    </message>
</context>
<context>
    <name>DialogMessages</name>
    <message>
        <source>新ヌボテル</source>
        <translation>Shin Nuboteru</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>One file&apos;s name, quoted; the names are said one after another.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>前回のｵﾌﾟｼｮﾝの保存は途中で止まりました。
新しくなったﾌｧｲﾙ：%1
前のままのﾌｧｲﾙ：%2
ｵﾌﾟｼｮﾝでもう一度保存すると、そろいます。</source>
        <extracomment>%1: the files the save made new; %2: those it left as they were.</extracomment>
        <translation>The last save of the options stopped partway.
Files saved: %1
Files left as they were: %2
Save again in Options to bring them in step.</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>ｱｸｾｽする権限がありません（%1）</source>
        <translation>You don&apos;t have permission to access it (%1)</translation>
    </message>
    <message>
        <source>この操作は許可されていません（%1）</source>
        <translation>This isn&apos;t allowed (%1)</translation>
    </message>
    <message>
        <source>読み取り専用の場所なので書き込めません（%1）</source>
        <translation>It&apos;s in a read-only place and can&apos;t be written (%1)</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸがいっぱいです（%1）</source>
        <translation>The disk is full (%1)</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸの使用量が上限に達しています（%1）</source>
        <translation>Your disk quota is used up (%1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが大きすぎます（%1）</source>
        <translation>The file is too large (%1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません（%1）</source>
        <translation>The file or folder isn&apos;t there (%1)</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞではないものが途中にあります（%1）</source>
        <translation>Something on the way to it isn&apos;t a folder (%1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙではなくﾌｫﾙﾀﾞです（%1）</source>
        <translation>It&apos;s a folder, not a file (%1)</translation>
    </message>
    <message>
        <source>ｼﾝﾎﾞﾘｯｸﾘﾝｸが多すぎるか、輪になっています（%1）</source>
        <translation>Too many symbolic links, or they go round in a circle (%1)</translation>
    </message>
    <message>
        <source>名前が長すぎます（%1）</source>
        <translation>The name is too long (%1)</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸの読み書きでｴﾗｰが起きました（%1）</source>
        <translation>The disk failed to read or write (%1)</translation>
    </message>
    <message>
        <source>ほかのﾌﾟﾛｸﾞﾗﾑが使用中です（%1）</source>
        <translation>Another program is using it (%1)</translation>
    </message>
    <message>
        <source>開いているﾌｧｲﾙが多すぎます（%1）</source>
        <translation>Too many files are open (%1)</translation>
    </message>
    <message>
        <source>名前か内容が正しくありません（%1）</source>
        <translation>The name or the contents aren&apos;t valid (%1)</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります（%1）</source>
        <translation>Something of that name is already there (%1)</translation>
    </message>
    <message>
        <source>中身がありません</source>
        <translation>It&apos;s empty</translation>
    </message>
    <message>
        <source>続きのｹﾞｰﾑのﾌｧｲﾙではありません</source>
        <translation>Kept.txt doesn&apos;t hold a game to continue</translation>
    </message>
    <message>
        <source>途中で切れています</source>
        <translation>It&apos;s cut short</translation>
    </message>
    <message>
        <source>中身が書いたときと違います（検査の値が合いません）</source>
        <translation>It has changed since it was written (its check value doesn&apos;t match)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>この版より新しい新ヌボテルが残したﾌｧｲﾙです</source>
        <translation>A later version of Shin Nuboteru left this file</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>One file&apos;s name in the list of files a save left new.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <extracomment>Joins the next file&apos;s name to the list before it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙではないもの（名前付きﾊﾟｲﾌﾟやﾃﾞﾊﾞｲｽなど）なので読み書きしません</source>
        <translation>It isn&apos;t a file (it&apos;s a named pipe, a device or the like), so it isn&apos;t read or written</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑで予期しないｴﾗｰが起きました（%1）</source>
        <translation>The system gave an unexpected error (%1)</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの並びがあり得ないものです（%1が%2か所にあります）</source>
        <translation>The cards can&apos;t be as they are (%1 is in %2 places)</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの数があり得ないものです</source>
        <translation>The number of cards can&apos;t be right</translation>
    </message>
    <message>
        <source>場のｶｰﾄﾞがあり得ないものです</source>
        <translation>The top card can&apos;t be right</translation>
    </message>
    <message>
        <source>続けるｹﾞｰﾑがありません</source>
        <translation>There&apos;s no game to continue</translation>
    </message>
    <message>
        <source>何ｹﾞｰﾑ目かがあり得ないものです</source>
        <translation>The game number can&apos;t be right</translation>
    </message>
    <message>
        <source>誰の番かがあり得ないものです</source>
        <translation>Whose turn it is can&apos;t be right</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑの途中なのに手札のないﾌﾟﾚｲﾔｰがいます</source>
        <translation>A player has no hand in the middle of a game</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの宣言があり得ないものです</source>
        <translation>The call can&apos;t be right</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑの終わり方が手札と合いません</source>
        <translation>How the game ended doesn&apos;t match the hands</translation>
    </message>
    <message>
        <source>得点があり得ないものです</source>
        <translation>The points can&apos;t be right</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの点数かｶｰﾄﾞのｽﾋﾟｰﾄﾞが設定にない値です</source>
        <translation>The card points or the card speed aren&apos;t settings the game has</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ名が長すぎます</source>
        <translation>A player&apos;s name is too long</translation>
    </message>
    <message>
        <source>手札の記録が手札と合いません</source>
        <translation>What was noted of a hand doesn&apos;t match the hand</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの並びがあり得ないものです（範囲外か重複）</source>
        <translation>The cards can&apos;t be as they are (out of range or twice)</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ名に改行が含まれています</source>
        <translation>A player&apos;s name holds a line break</translation>
    </message>
    <message>
        <source>行が長すぎるため読み込めません（64KBまで）</source>
        <translation>A line is too long to read (64 KB at most)</translation>
    </message>
    <message>
        <source>%1行目の値が正しくありません</source>
        <translation>The value on line %1 isn&apos;t valid</translation>
    </message>
    <message>
        <source>今の内容を読めないため、保存しませんでした。%1</source>
        <translation>Nothing was saved, as the current file can&apos;t be read. %1</translation>
    </message>
    <message>
        <source>%1。%2だけが新しくなっています</source>
        <extracomment>%1 is why the save failed; %2 the files it left new, 「A」、「B」.</extracomment>
        <translation>%1. New so far: %2</translation>
    </message>
    <message>
        <source>前回のｹﾞｰﾑの続きをﾌｧｲﾙ「%1」から読めませんでした。
%2
ﾌｧｲﾙは「%3」という名前で残してあります。
新しく始めます。</source>
        <translation>The game left when you last quit couldn&apos;t be read from “%1”.
%2
The file has been kept as “%3”.
Starting a new game.</translation>
    </message>
    <message>
        <source>前回のｹﾞｰﾑの続きをﾌｧｲﾙ「%1」から読めませんでした。
%2
別の名前にできませんでした（%3）
新しく始めます。
ﾌｧｲﾙはそのままにして、今回は終了時のｹﾞｰﾑを残しません。</source>
        <extracomment>%2 is why the file is no game; %3 why it could not be renamed.</extracomment>
        <translation>The game left when you last quit couldn&apos;t be read from “%1”.
%2
It couldn&apos;t be renamed (%3)
Starting a new game.
The file stays as it is, and this time the game won&apos;t be kept when you quit.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ「%1」のｹﾞｰﾑは続けられません。
この版より新しい新ヌボテルが残したﾌｧｲﾙです。
このﾌｧｲﾙを別の名前にして、この版で終了時のｹﾞｰﾑを残しますか。
「いいえ」ならﾌｧｲﾙはそのままにして、今回は終了時のｹﾞｰﾑを残しません。</source>
        <extracomment>A question with the buttons Yes and No.</extracomment>
        <translation>The game in “%1” can&apos;t be continued.
A later version of Shin Nuboteru left this file.
Rename the file, so that this version keeps the game when you quit?
“No” leaves the file as it is, and this time the game won&apos;t be kept when you quit.</translation>
    </message>
    <message>
        <source>ほかの新ヌボテルが同じﾌｫﾙﾀﾞで動いていて、終了時のｹﾞｰﾑはそちらで残します。
こちらでは新しく始めます。こちらのｹﾞｰﾑは終了時に残しません。</source>
        <translation>Another Shin Nuboteru is running in the same folder, and it keeps the game when you quit.
This one starts a new game, and won&apos;t keep it when you quit.</translation>
    </message>
    <message>
        <source>終了時のｹﾞｰﾑをﾌｧｲﾙ「%1」に残せませんでした。
%2
ｹﾞｰﾑはそのまま続けられます。</source>
        <translation>The game couldn&apos;t be kept in “%1”.
%2
You can go on playing.</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫﾙﾀﾞに書き込めません。
%1
%2

設定と記録はこのﾌｫﾙﾀﾞに保存できません。ｹﾞｰﾑはこのまま遊べます。</source>
        <extracomment>%1 is the folder, %2 why it can&apos;t be written.</extracomment>
        <translation>The data folder can&apos;t be written.
%1
%2

Settings and records can&apos;t be saved in this folder. You can still play.</translation>
    </message>
    <message>
        <source>まだ対戦していません。</source>
        <translation>No game played yet.</translation>
    </message>
    <message>
        <source>対戦を終えています。</source>
        <translation>The match is over.</translation>
    </message>
    <message>
        <source>１回戦を終えています。</source>
        <translation>Game 1 played.</translation>
    </message>
    <message>
        <source>%1回戦まで対戦しています。</source>
        <translation>Games 1 to %1 played.</translation>
    </message>
</context>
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
        <translation>Shin Nuboteru Help</translation>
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
    <name>StatsChart</name>
    <message>
        <source>終えた対戦はまだありません</source>
        <translation>No finished matches yet</translation>
    </message>
    <message numerus="yes">
        <source>直近 %n 対戦の合計（対戦の多い %1 人）</source>
        <extracomment>%n: the matches drawn; %1: the names drawn, those of the most matches.</extracomment>
        <translation>
            <numerusform>Totals of the last match (the %1 who played most)</numerusform>
            <numerusform>Totals of the last %n matches (the %1 who played most)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>直近 %n 対戦の合計</source>
        <translation>
            <numerusform>Totals of the last match</numerusform>
            <numerusform>Totals of the last %n matches</numerusform>
        </translation>
    </message>
    <message>
        <source>対戦（右ほど新しい）</source>
        <translation>Matches (newest on the right)</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>プレイの記録</source>
        <translation>Play log</translation>
    </message>
    <message>
        <source>場のカード</source>
        <extracomment>The heading over the top card, 74 pixels wide</extracomment>
        <translation>Top card</translation>
    </message>
    <message>
        <source>パス</source>
        <extracomment>The human&apos;s button beside the row, 85 pixels wide</extracomment>
        <translation>Pass</translation>
    </message>
    <message>
        <source>１枚引きます</source>
        <translation>Draw 1 card</translation>
    </message>
    <message>
        <source>現在のゲーム情報を保存しますか。</source>
        <translation>Save the current match?</translation>
    </message>
    <message>
        <source>新ヌボテル</source>
        <extracomment>The game&apos;s name on the plate over the card back, 54 pixels wide at 10 pixels</extracomment>
        <translation>Nuboteru</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>クリックかPauseキーで続けます</source>
        <translation>Click or press Pause to go on</translation>
    </message>
    <message>
        <source>ｵｰﾄﾌﾟﾚｲ</source>
        <extracomment>A tick box 69 pixels wide</extracomment>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>ヘルプを表示</source>
        <translation>Show help</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ開始</source>
        <extracomment>A button 81 pixels wide: starts a new match</extracomment>
        <translation>New game</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>A button 81 pixels wide: closes the game</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>継続</source>
        <extracomment>A button 81 pixels wide: opens the panel of how to go on</extracomment>
        <translation>Continue</translation>
    </message>
    <message>
        <source>中断</source>
        <extracomment>A button 81 pixels wide: stops the match</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>継続方法</source>
        <extracomment>The title bar of the panel between games</extracomment>
        <translation>How to continue</translation>
    </message>
    <message>
        <source>今と同じ配列のｶｰﾄﾞを使う</source>
        <extracomment>A tick box 165 pixels wide: the next game is dealt from the same order of cards</extracomment>
        <translation>Deal the same cards</translation>
    </message>
    <message>
        <source>今の得点に重ね書きする</source>
        <extracomment>A tick box 153 pixels wide: the game is played again and its new score replaces this one</extracomment>
        <translation>Overwrite this score</translation>
    </message>
    <message>
        <source>親も変えない</source>
        <extracomment>A tick box 133 pixels wide</extracomment>
        <translation>Keep the leader</translation>
    </message>
    <message>
        <source>次のｹﾞｰﾑ</source>
        <extracomment>A button 77 pixels wide</extracomment>
        <translation>Next game</translation>
    </message>
    <message>
        <source>新規ｹﾞｰﾑ</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑを中断しますか。</source>
        <translation>Stop the game?</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ中断</source>
        <translation>Stop game</translation>
    </message>
    <message>
        <source>一時停止中です。クリックかPauseキーで続けます</source>
        <translation>Paused. Click or press Pause to go on</translation>
    </message>
    <message>
        <source>終了確認</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>終了しますか。</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>計</source>
        <extracomment>The heading of the score table&apos;s row of totals, 19 pixels wide</extracomment>
        <translation>Σ</translation>
    </message>
    <message>
        <source>保存</source>
        <extracomment>A button 81 pixels wide: saves the match as a record</extracomment>
        <translation>Save</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾃﾞｰﾀを保存します</source>
        <translation>Save the match as a record</translation>
    </message>
    <message>
        <source>読込</source>
        <extracomment>A button 81 pixels wide: brings back a saved record</extracomment>
        <translation>Load</translation>
    </message>
    <message>
        <source>過去のﾃﾞｰﾀを呼び出します</source>
        <translation>Load a saved record</translation>
    </message>
    <message>
        <source>再開します</source>
        <translation>Resumed</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>音を消す</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>追加設定</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>前回終了したときのｹﾞｰﾑが残っています（第%1ｹﾞｰﾑの途中）。
続きから遊びますか。
「いいえ」を選ぶと新しく始めます（中断した対戦としては記録しません）。</source>
        <extracomment>Asked at start: the game left when the player last quit was in game %1</extracomment>
        <translation>The game left when you last quit is still here (during game %1).
Play on from there?
“No” starts a new match; the old one is not recorded as stopped.</translation>
    </message>
    <message>
        <source>前回終了したときのｹﾞｰﾑが残っています（第%1ｹﾞｰﾑの前）。
続きから遊びますか。
「いいえ」を選ぶと新しく始めます（中断した対戦としては記録しません）。</source>
        <extracomment>Asked at start: the game left when the player last quit stood before game %1</extracomment>
        <translation>The game left when you last quit is still here (before game %1).
Play on from there?
“No” starts a new match; the old one is not recorded as stopped.</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>%1。%2</source>
        <extracomment>What the screen reader is told at once: the lines so far, then the next</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>出せます</source>
        <extracomment>Said of a card in the human&apos;s hand while a move is offered</extracomment>
        <translation>playable</translation>
    </message>
    <message>
        <source>出せません</source>
        <translation>not playable</translation>
    </message>
    <message>
        <source>手番</source>
        <translation>Turn marker</translation>
    </message>
    <message>
        <source>裏向きのカード</source>
        <translation>face-down card</translation>
    </message>
    <message>
        <source>新ヌボテルのﾊﾞｰｼﾞｮﾝ情報</source>
        <extracomment>The card back with the credits, which opens the about box</extracomment>
        <translation>About Shin Nuboteru</translation>
    </message>
    <message>
        <source>山札</source>
        <translation>Stock</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n枚</source>
        <extracomment>A hand row: its player and how many cards it holds</extracomment>
        <translation>
            <numerusform>%1, %n card</numerusform>
            <numerusform>%1, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n枚&#x3000;%2</source>
        <extracomment>A hand row: its player, how many cards it holds, and whose turn it is (&quot;Com1の番（下回り）&quot;)</extracomment>
        <translation>
            <numerusform>%1, %n card, %2</numerusform>
            <numerusform>%1, %n cards, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>手番：%1</source>
        <extracomment>The turn marker: whose turn it is</extracomment>
        <translation>Turn: %1</translation>
    </message>
    <message>
        <source>合計</source>
        <extracomment>A score cell&apos;s row: the match&apos;s totals, or the game it holds the points of</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1ゲーム目</source>
        <translation>Game %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A score cell: %1 its row (&quot;2ゲーム目&quot;, &quot;合計&quot;), %2 the seat&apos;s name, %3 the points it shows</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 %3点</source>
        <comment>a score cell</comment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>場のカード %1</source>
        <extracomment>The top card&apos;s picture, named by its card</extracomment>
        <translation>Top card: %1</translation>
    </message>
    <message>
        <source>宣言されたカード %1</source>
        <extracomment>The picture of the card called after an 8 or the joker, named by its card</extracomment>
        <translation>Called card: %1</translation>
    </message>
    <message>
        <source>ｸﾗﾌﾞ</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>ﾀﾞｲﾔ</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>ﾊｰﾄ</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>ｽﾍﾟｰﾄﾞ</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>ｸﾗﾌﾞ</source>
        <comment>in a card&apos;s name</comment>
        <translation>clubs</translation>
    </message>
    <message>
        <source>ﾀﾞｲﾔ</source>
        <comment>in a card&apos;s name</comment>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>ﾊｰﾄ</source>
        <comment>in a card&apos;s name</comment>
        <translation>hearts</translation>
    </message>
    <message>
        <source>ｽﾍﾟｰﾄﾞ</source>
        <comment>in a card&apos;s name</comment>
        <translation>spades</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>A card&apos;s rank in its name (&quot;ｽﾍﾟｰﾄﾞのA&quot;): the ace</extracomment>
        <translation>ace</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>A card&apos;s rank in its name (&quot;ｽﾍﾟｰﾄﾞのJ&quot;): the jack</extracomment>
        <translation>jack</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>A card&apos;s rank in its name (&quot;ｽﾍﾟｰﾄﾞのQ&quot;): the queen</extracomment>
        <translation>queen</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>A card&apos;s rank in its name (&quot;ｽﾍﾟｰﾄﾞのK&quot;): the king</extracomment>
        <translation>king</translation>
    </message>
    <message>
        <source>1位</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2位</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3位</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4位</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <extracomment>Two items of a list, or the list so far and the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <extracomment>The entries of the log&apos;s scores or standings, one after another</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1：ﾁｪｰﾝで%n枚引きます</source>
        <translation>
            <numerusform>%1: draws %n for the chain</numerusform>
            <numerusform>%1: draws %n for the chain</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1：出せるｶｰﾄﾞがなく%n枚引きます</source>
        <translation>
            <numerusform>%1: can&apos;t play, draws %n</numerusform>
            <numerusform>%1: can&apos;t play, draws %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：パス。１枚引きます</source>
        <translation>%1: passes, draws 1</translation>
    </message>
    <message>
        <source>%1：１枚引かされる！</source>
        <translation>%1: made to draw 1!</translation>
    </message>
    <message numerus="yes">
        <source>%1（山札がなく%n枚だけ）</source>
        <extracomment>%1 is the draw&apos;s line (&quot;Com1：ﾁｪｰﾝで3枚引きます&quot;); the stock had only %n cards</extracomment>
        <translation>
            <numerusform>%1 (stock empty: only %n)</numerusform>
            <numerusform>%1 (stock empty: only %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>%1 is the draw&apos;s line, %2 the cards drawn, when the player may see them</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2点</source>
        <extracomment>A seat&apos;s points for the game just ended, in the log: %1 the seat&apos;s name, %2 its points (which may be below 0)</extracomment>
        <translation>
            <numerusform>%1 %2</numerusform>
            <numerusform>%1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>得点&#x3000;%1</source>
        <extracomment>The log&apos;s line of every seat&apos;s points for the game just ended</extracomment>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>%1 %2 %3点</source>
        <extracomment>A seat in the standings: %1 its place (&quot;1位&quot;), %2 its name, %3 its total as the score table shows it</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>順位&#x3000;%1</source>
        <extracomment>The log&apos;s line of the match&apos;s standings, the lowest total first</extracomment>
        <translation>Standings: %1</translation>
    </message>
    <message>
        <source>山札がなくなりました</source>
        <translation>The stock ran out</translation>
    </message>
    <message>
        <source>%1の上がり</source>
        <translation>%1 goes out</translation>
    </message>
    <message>
        <source>%1の優勝です</source>
        <translation>%1 wins the match</translation>
    </message>
    <message>
        <source>前回終了したときのｹﾞｰﾑを続けます（第%1ｹﾞｰﾑの途中から）</source>
        <translation>Resuming the game left when you last quit (during game %1)</translation>
    </message>
    <message>
        <source>前回終了したときのｹﾞｰﾑを続けます（第%1ｹﾞｰﾑの前から）</source>
        <translation>Resuming the game left when you last quit (before game %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n枚引く！</source>
        <extracomment>Beside a row, in a small box: the seat must draw this many cards</extracomment>
        <translation>
            <numerusform>Draw %n!</numerusform>
            <numerusform>Draw %n!</numerusform>
        </translation>
    </message>
    <message>
        <source>パス。１枚引きます</source>
        <extracomment>Beside a row, in a small box</extracomment>
        <translation>Pass. Draws 1</translation>
    </message>
    <message>
        <source>１枚引かされる！</source>
        <extracomment>Beside a row, in a small box: a joker made this seat draw a card</extracomment>
        <translation>Must draw 1!</translation>
    </message>
    <message>
        <source>%1倍！</source>
        <extracomment>Beside a row, in a small box: the 8s left in the hand multiply its points</extracomment>
        <translation>×%1!</translation>
    </message>
    <message>
        <source>ドミロ！</source>
        <extracomment>The call of a seat left with one card, the game&apos;s own word</extracomment>
        <translation>Domiro!</translation>
    </message>
    <message>
        <source>ストップ！</source>
        <extracomment>The call of a seat going out with an 8</extracomment>
        <translation>Stop!</translation>
    </message>
    <message numerus="yes">
        <source>%1点</source>
        <extracomment>A seat&apos;s points for the game just ended (which may be below 0), in a box 81 pixels wide</extracomment>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1に変えます</source>
        <extracomment>The banner under the called card, 117 pixels wide: the card now in force</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>変えません</source>
        <extracomment>The banner under the called card, 117 pixels wide: the card in force stays</extracomment>
        <translation>No change</translation>
    </message>
    <message>
        <source>前回の続き</source>
        <extracomment>The banner, 117 pixels wide: the match shown was brought back from the last run</extracomment>
        <translation>Resumed game</translation>
    </message>
    <message numerus="yes">
        <source>残り%n枚</source>
        <extracomment>Under the stock: how many cards it holds</extracomment>
        <translation>
            <numerusform>%n left</numerusform>
            <numerusform>%n left</numerusform>
        </translation>
    </message>
    <message>
        <source>ジョーカー</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <extracomment>A card&apos;s name: %1 its suit, %2 its rank (&quot;ｽﾍﾟｰﾄﾞのQ&quot;)</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>ﾁｪｰﾝ%1</source>
        <extracomment>Beside the pile and in the log: the length of the chain of A, 2 and 3</extracomment>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>マークも数字も違います</source>
        <translation>Wrong suit and rank</translation>
    </message>
    <message numerus="yes">
        <source>手札%n枚では8は出せません</source>
        <translation>
            <numerusform>No 8 with %n card in hand</numerusform>
            <numerusform>No 8 with %n cards in hand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>手札%n枚ではジョーカーは出せません</source>
        <translation>
            <numerusform>No joker with %n card in hand</numerusform>
            <numerusform>No joker with %n cards in hand</numerusform>
        </translation>
    </message>
    <message>
        <source>点が0以下のジョーカーは出せません</source>
        <translation>No joker at 0 points or less</translation>
    </message>
    <message>
        <source>%1の番（下回り）</source>
        <translation>%1&apos;s turn (down the table)</translation>
    </message>
    <message>
        <source>%1の番（上回り）</source>
        <translation>%1&apos;s turn (up the table)</translation>
    </message>
    <message>
        <source>第%1ｹﾞｰﾑ&#x3000;場のカードは%2、親は%3</source>
        <extracomment>The log&apos;s line as a game starts: %1 its number, %2 the top card, %3 the leader</extracomment>
        <translation>Game %1 — top card %2, %3 leads</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>The log&apos;s line of a card played: %1 the seat, %2 the card</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1：ストップ！</source>
        <translation>%1: Stop!</translation>
    </message>
    <message>
        <source>%1：ドミロ！</source>
        <translation>%1: Domiro!</translation>
    </message>
    <message>
        <source>回る向きが逆になりました（下回り）</source>
        <translation>Reversed (down the table)</translation>
    </message>
    <message>
        <source>回る向きが逆になりました（上回り）</source>
        <translation>Reversed (up the table)</translation>
    </message>
    <message>
        <source>%1：%2に変えます</source>
        <translation>%1: calls %2</translation>
    </message>
    <message>
        <source>%1：変えません</source>
        <translation>%1: no change</translation>
    </message>
    <message>
        <source>%1：%2に１枚引かせます</source>
        <extracomment>%1 plays the joker and makes %2 draw a card</extracomment>
        <translation>%1: makes %2 draw 1</translation>
    </message>
    <message>
        <source>%1：8で得点%2倍</source>
        <extracomment>The 8s left in %1&apos;s hand multiply its points by %2</extracomment>
        <translation>%1: score ×%2 for 8s</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑを中断しました</source>
        <translation>Match stopped</translation>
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
<context>
    <name>nuboteru::AboutForm</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <extracomment>The about box&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>About %1</translation>
    </message>
    <message>
        <source>３人のコンピュータと遊ぶカードゲーム</source>
        <extracomment>What the game is, under its name and version: two lines of a box 138 pixels wide.</extracomment>
        <translation>A card game against three computers</translation>
    </message>
</context>
<context>
    <name>nuboteru::DeclarationForm</name>
    <message>
        <source>特別処理</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>選んで下さい</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>ﾏｰｸ</source>
        <extracomment>The suits&apos; frame: the suit to call.</extracomment>
        <translation>Suit</translation>
    </message>
    <message>
        <source>数字</source>
        <extracomment>The ranks&apos; frame: the rank to call, A to K.</extracomment>
        <translation>Rank</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞを引かせる人</source>
        <extracomment>The frame of the players a joker can make draw: who draws.</extracomment>
        <translation>Who draws</translation>
    </message>
    <message>
        <source>%1（%2人目）</source>
        <extracomment>Two players of one name told apart: %1 the name, %2 the seat (2 to 4).</extracomment>
        <translation>%1 (seat %2)</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>nuboteru::ExtraSettingsForm</name>
    <message>
        <source>追加設定</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>コンピュータの強さ</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>出せるカードに印を付ける</source>
        <translation>Mark the cards I can play</translation>
    </message>
    <message>
        <source>４色のカード（クラブ緑・ダイヤ青）</source>
        <translation>Green clubs and blue diamonds</translation>
    </message>
    <message>
        <source>音を消す</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>自分の手札を並べて表示する</source>
        <translation>Show my hand sorted</translation>
    </message>
    <message>
        <source>終了時のゲームを次回に続ける</source>
        <translation>Continue an unfinished game next time</translation>
    </message>
    <message>
        <source>ターンの間</source>
        <translation>Pause between turns</translation>
    </message>
    <message>
        <source>約1秒</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>速く</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <extracomment>The label of the language list; English needs only &quot;Language&quot;.</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <source>ﾃﾞｽｸﾄｯﾌﾟに合わせる</source>
        <extracomment>The first item of the language list: the game speaks the desktop&apos;s language.</extracomment>
        <translation>Same as the desktop</translation>
    </message>
    <message>
        <source>次に起動したときから変わります</source>
        <translation>Changes take effect at the next start</translation>
    </message>
    <message>
        <source>日本語</source>
        <extracomment>The Japanese language, an item of the language list.</extracomment>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>カードの絵柄</source>
        <extracomment>The label of the list of card decks.</extracomment>
        <translation>Card deck</translation>
    </message>
    <message>
        <source>標準</source>
        <comment>card deck</comment>
        <extracomment>The game&apos;s own card deck, the first of the list of decks.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <extracomment>Under the card deck&apos;s preview while the deck is read.</extracomment>
        <translation>Reading…</translation>
    </message>
</context>
<context>
    <name>nuboteru::OptionsForm</name>
    <message>
        <source>１点</source>
        <translation>1</translation>
    </message>
    <message>
        <source>11点</source>
        <translation>11</translation>
    </message>
    <message>
        <source>15点</source>
        <translation>15</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>（漢字２文字か英字４文字）</source>
        <extracomment>How long a name fits the table, under the heading 名前.</extracomment>
        <translation>(2 kanji or 4 letters)</translation>
    </message>
    <message>
        <source>%1の名前</source>
        <extracomment>A name box&apos;s name for a screen reader; %1 is the seat&apos;s default name (You, Com1...).</extracomment>
        <translation>Name for %1</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの移動ｽﾋﾟｰﾄﾞ</source>
        <translation>Card speed</translation>
    </message>
    <message>
        <source>数が小さい方が速い</source>
        <extracomment>Under the speed list: a smaller number moves the cards faster.</extracomment>
        <translation>Smaller is faster</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの得点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Aの得点</source>
        <translation>Points for an ace</translation>
    </message>
    <message>
        <source>絵札</source>
        <extracomment>The title of the row of the picture cards&apos; points, a box 34 pixels wide.</extracomment>
        <translation>J Q K</translation>
    </message>
    <message>
        <source>そのまま</source>
        <translation>11–13</translation>
    </message>
    <message>
        <source>すべて10点</source>
        <translation>10 each</translation>
    </message>
    <message>
        <source>絵札の得点</source>
        <translation>Points for J, Q and K</translation>
    </message>
    <message numerus="yes">
        <source>%n点</source>
        <extracomment>An item of the joker&apos;s points list, a box 61 pixels wide.</extracomment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Jokerの得点</source>
        <translation>Points for the joker</translation>
    </message>
    <message>
        <source>ストップしたときの点数</source>
        <extracomment>The heading of the winner&apos;s score rule: what a player who goes out scores.</extracomment>
        <translation>Score for going out</translation>
    </message>
    <message>
        <source>０点とする</source>
        <translation>0 points</translation>
    </message>
    <message>
        <source>残り３人の合計のﾏｲﾅｽ点とする</source>
        <translation>Minus the others&apos; total</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>改行</source>
        <extracomment>Said for a line break a name box refused, in place of the character.</extracomment>
        <translation>line break</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>One refused character, quoted; they are said one after another.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>名前は%n文字までです</source>
        <translation>
            <numerusform>A name can have up to %n character</numerusform>
            <numerusform>A name can have up to %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>%1は名前に使えません</source>
        <extracomment>%1: the refused characters, each quoted.</extracomment>
        <translation>%1 can&apos;t be used in a name</translation>
    </message>
</context>
<context>
    <name>nuboteru::RecordsForm</name>
    <message>
        <source>呼び出し</source>
        <translation>Load a record</translation>
    </message>
    <message>
        <source>保存したｹﾞｰﾑ</source>
        <translation>Saved records</translation>
    </message>
    <message>
        <source>情報</source>
        <extracomment>The frame of the chosen record&apos;s players and progress.</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ読み込み</source>
        <translation>Load a record</translation>
    </message>
    <message>
        <source>現在のゲーム情報を保存しますか。</source>
        <translation>Save the current match first?</translation>
    </message>
</context>
<context>
    <name>nuboteru::StatsForm</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>対戦数</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>優勝</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>平均合計</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>最良合計</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>最悪合計</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ勝ち</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>最後まで終えた対戦の数</source>
        <translation>Matches played to the end</translation>
    </message>
    <message>
        <source>合計が一番少なく、対戦に勝った数</source>
        <translation>Matches won with the lowest total</translation>
    </message>
    <message>
        <source>終えた対戦の合計の平均</source>
        <translation>The average total of the finished matches</translation>
    </message>
    <message>
        <source>一番少ない合計</source>
        <translation>The lowest total</translation>
    </message>
    <message>
        <source>一番多い合計</source>
        <translation>The highest total</translation>
    </message>
    <message>
        <source>その回の得点が一番少なかったｹﾞｰﾑの数</source>
        <translation>Games won: the fewest points of the four</translation>
    </message>
    <message>
        <source>途中で中断した対戦の数</source>
        <translation>Matches stopped before the end</translation>
    </message>
    <message>
        <source>成績を読み込めませんでした。</source>
        <translation>The statistics could not be read.</translation>
    </message>
    <message>
        <source>まだ対戦の成績はありません。</source>
        <translation>No matches played yet.</translation>
    </message>
    <message numerus="yes">
        <source>終えた対戦 %n 回&#x3000;中断した対戦 %1 回</source>
        <extracomment>%n: the matches played to the end; %1: those stopped on the way.</extracomment>
        <translation>
            <numerusform>%n match finished, %1 stopped</numerusform>
            <numerusform>%n matches finished, %1 stopped</numerusform>
        </translation>
    </message>
    <message>
        <source>ｺﾝﾋﾟｭｰﾀの強さ&#x3000;標準 %1 回&#x3000;強い %2 回&#x3000;混在 %3 回</source>
        <extracomment>The finished matches by the computers&apos; strength: standard, strong, and some games at each.</extracomment>
        <translation>Computer strength: standard %1, strong %2, mixed %3</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ「%1」の %2 行目は成績として読めないため、飛ばしました。</source>
        <extracomment>%1: the statistics file; %2: the numbers of the lines skipped.</extracomment>
        <translation>Lines of “%1” skipped as not statistics: %2</translation>
    </message>
    <message numerus="yes">
        <source>名前が多いため、表には先に現れた %n 人だけを載せています。</source>
        <translation>
            <numerusform>Too many names: the table shows only the first.</numerusform>
            <numerusform>Too many names: the table shows only the first %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>成績を読み込んでいます…</source>
        <translation>Reading the statistics…</translation>
    </message>
    <message>
        <source>名前ごとの成績</source>
        <translation>Statistics by name</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>最近%n回の合計点のグラフ</source>
        <translation>
            <numerusform>Chart of the totals of the last match</numerusform>
            <numerusform>Chart of the totals of the last %n matches</numerusform>
        </translation>
    </message>
    <message>
        <source>成績の画面を開けませんでした。
ﾌｧｲﾙ「%1」を読み込めませんでした。</source>
        <translation>The statistics window could not be opened.
The file “%1” could not be loaded.</translation>
    </message>
</context>
</TS>
