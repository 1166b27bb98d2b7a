// The groups of dialog tests: each file registers its Qt Test class, and
// CTest runs each group on its own with a time-out.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace nuboteru::test {

struct TestGroup {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
};

std::vector<TestGroup>& TestGroups();

template <typename T>
struct RegisterGroup {
    explicit RegisterGroup(const char* name) {
        TestGroups().push_back({name, [] { return std::make_unique<T>(); }});
    }
};

}  // namespace nuboteru::test
