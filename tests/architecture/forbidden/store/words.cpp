// The store says why a file can't be used as values ("ﾌｧｲﾙが大きすぎます" in
// a comment is fine): a reason in words must be reported.
const char* TooLarge() {
    return "ﾌｧｲﾙが大きすぎます";
}
