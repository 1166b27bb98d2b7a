// What the program writes on stderr, caught for a test.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace nuboteru::test {

// What the program writes on stderr while it lives.
class StderrCapture {
  public:
    StderrCapture() : file_(dir_.path() / "stderr") {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        std::FILE* out = std::fopen(file_.c_str(), "w");
        dup2(fileno(out), STDERR_FILENO);
        std::fclose(out);
    }
    ~StderrCapture() { Restore(); }

    // Everything written so far; the stream is the test's again.
    std::string Take() {
        Restore();
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    void Restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }

    TempDir dir_;
    std::filesystem::path file_;
    int saved_ = -1;
};

}  // namespace nuboteru::test
