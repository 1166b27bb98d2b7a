// The dialogs' logic still holds its messages: not reported.
const char* NameTooLong() {
    return "名前が長すぎます";
}
