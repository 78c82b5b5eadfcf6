// A file size limit for the process, as a full disk seen from one program.
#ifndef ZELCFG_TESTS_SUPPORT_POSIX_FILE_SIZE_LIMIT_H_
#define ZELCFG_TESTS_SUPPORT_POSIX_FILE_SIZE_LIMIT_H_

#include <signal.h>
#include <sys/resource.h>

namespace zel_test {

// Holds the process's file size limit at `bytes` while it lives; writes and reservations
// beyond it fail with EFBIG, even for root, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_;
  void (*previous_)(int);
};

}  // namespace zel_test

#endif  // ZELCFG_TESTS_SUPPORT_POSIX_FILE_SIZE_LIMIT_H_
