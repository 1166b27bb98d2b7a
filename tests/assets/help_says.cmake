# What the help pages, Japanese and English, must say, and must no longer
# say, where the game works otherwise than a reader would guess: where the
# files are, what 閉じる keeps, and the two rules the computers never show a
# player.
#   cmake -DHELP=assets/help -P help_says.cmake
#
# Each case: page|has or lacks|text.
set(cases
    # The files are in the data folder, not where the game was started.
    "options.html|lacks|ゲームを起動したフォルダ"
    "records.html|lacks|ゲームを起動したフォルダ"
    "options.html|has|.local/share/nuboteru"
    "records.html|has|.local/share/nuboteru"
    "options.html|has|XDG_DATA_HOME"
    "records.html|has|--data-dir"
    # 閉じる keeps the names; settings not saved with 保存 are dropped.
    "options.html|lacks|選んだ名前と設定がすぐに使われます"
    "options.html|has|保存していない変更は捨てられます"
    # During a chain a card that follows passes the chain on.
    "rules.html|has|チェーンは消えずにそのまま次の人へ回ります"
    # With nothing to play (or no card to answer a chain), the game draws.
    "rules.html|has|ゲームがかわりに引く"
    "rules.html|has|ゲームがたまった枚数をまとめて自動で引きます"
    # The English pages say the same.
    "en/options.html|has|.local/share/nuboteru"
    "en/records.html|has|.local/share/nuboteru"
    "en/options.html|has|XDG_DATA_HOME"
    "en/records.html|has|--data-dir"
    "en/options.html|lacks|folder the game was started in"
    "en/options.html|has|changes not saved are dropped"
    "en/rules.html|has|leaves the chain as it is and passes it on to the next player"
    "en/rules.html|has|The game draws it for you"
    "en/rules.html|has|the game draws all the cards built up for you")
set(failed "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 page)
    list(GET parts 1 kind)
    list(GET parts 2 words)
    file(READ "${HELP}/${page}" text)
    # A sentence may be wrapped in the source.
    string(REPLACE "\n" "" text "${text}")
    string(FIND "${text}" "${words}" at)
    if(kind STREQUAL "has" AND at LESS 0)
        string(APPEND failed "${page} does not say \"${words}\"\n")
    elseif(kind STREQUAL "lacks" AND NOT at LESS 0)
        string(APPEND failed "${page} still says \"${words}\"\n")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}")
endif()
