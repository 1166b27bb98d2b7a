# Every release of the game: its version, when it was made and what it
# brought, newest first. The AppStream metainfo's <releases> and the Debian
# package's changelog are both written from this one list, and the newest
# release must be the project's version.
#
# NUBOTERU_RELEASE_<version>_DATE is the time as a Debian changelog gives it
# (RFC 5322); NUBOTERU_RELEASE_<version>_NOTES the items of what it brought,
# a list of sentences, each shown as one point.
set(NUBOTERU_RELEASES 1.1.1 0.1)

set(NUBOTERU_RELEASE_1.1.1_DATE "Mon, 14 Dec 2026 06:00:00 +0000")
set(NUBOTERU_RELEASE_1.1.1_NOTES
    "The version the about box has always shown, 1.1.1, is now the version of the programs, the package, the metainfo and the manual pages."
    "The help's failures say what to install or do, such as a viewer of HTML Help documents (xchm)."
    "sudo make install leaves the user's own build folder as it was, and an uninstall after two installs leaves no folder behind."
    "The Debian package is reproducible: two builds of the same commit give the same bytes."
    "nuboteru-sim describes each option and its exit status, says its version, and refuses a data folder that is not there.")

set(NUBOTERU_RELEASE_0.1_DATE "Sun, 13 Dec 2026 06:00:00 +0000")
set(NUBOTERU_RELEASE_0.1_NOTES
    "The first release: the card game against three computer players, with five games to a match, a score table that can be saved and resumed, and its settings."
    "The statistics of every match (成績), a strong computer player, marks of the cards you may play and a four-colour deck."
    "A help document in Japanese, the simulator nuboteru-sim, a desktop entry, icons, AppStream metainfo and manual pages.")
