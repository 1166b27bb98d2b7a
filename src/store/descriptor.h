// A file descriptor that is closed when it goes out of scope, so that no
// path of a file operation, an error's among them, leaves a file open.
#pragma once

#include <unistd.h>

#include <cerrno>

namespace nuboteru {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failure of the close (a full disk may show only
    // there) can be reported; returns 0 or an errno value.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

}  // namespace nuboteru
