// The middle box tells which message, not its words ("ﾁｪｰﾝ5" in a comment is
// fine): a sentence made here must be reported.
std::string Chain(int length) {
    return "ﾁｪｰﾝ" + std::to_string(length);
}
