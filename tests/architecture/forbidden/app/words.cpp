// The program's start passes messages on ("ﾃﾞｰﾀﾌｫﾙﾀﾞ" in a comment is fine):
// a message in words built here must be reported.
std::string FolderMessage(const std::string& folder) {
    return "ﾃﾞｰﾀﾌｫﾙﾀﾞに書き込めません。\n" + folder;
}
