// A message built in the rules ("ドミロ！" in a comment is fine): must be reported.
const char* Call() {
    return "ドミロ！";
}
