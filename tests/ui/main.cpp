// Runs one group of the dialog tests, named by the first argument, on the
// offscreen platform unless another is asked for; without a name, all.
#include <QApplication>
#include <QTest>

#include <cstring>
#include <vector>

#include "dialog_tests.h"
#include "ui/table/main_window.h"

namespace nuboteru::test {

std::vector<TestGroup>& TestGroups() {
    static std::vector<TestGroup> groups;
    return groups;
}

}  // namespace nuboteru::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    nuboteru::PrepareGameLook();

    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    std::vector<char*> rest = {argv[0]};
    for (int i = only != nullptr ? 2 : 1; i < argc; ++i) {
        rest.push_back(argv[i]);
    }
    int failed = 0;
    bool found = false;
    for (const nuboteru::test::TestGroup& group : nuboteru::test::TestGroups()) {
        if (only != nullptr && std::strcmp(only, group.name) != 0) {
            continue;
        }
        found = true;
        std::unique_ptr<QObject> tests = group.make();
        failed += QTest::qExec(tests.get(), static_cast<int>(rest.size()), rest.data());
    }
    if (!found) {
        qWarning("no test group %s", only);
        return 2;
    }
    return failed == 0 ? 0 : 1;
}
