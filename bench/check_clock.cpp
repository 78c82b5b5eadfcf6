// The floor of the language server's latency bench: the library's detailed check of the
// bytes of a file, timed alone. Runs as long as its input: each line names a file, which is
// read into memory, checked with ExamineBufferFaults (its records counted, as the least a
// caller does) and answered with one line "SECONDS RECORDS", so that the bench can alternate
// the server's work and this floor in one run.
//   zelcfg_check_clock target|stations
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "zelcfg.h"

namespace {

void ZEL_STDCALL CountRecord(const ZELFAULT*, void* context) { ++*static_cast<long*>(context); }

bool ReadWhole(const std::string& path, std::string* bytes) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  bytes->clear();
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) bytes->append(buf, n);
  std::fclose(in);
  return true;
}

template <class Info>
long Check(const std::string& bytes) {
  long records = 0;
  Info info;
  info.ExamineBufferFaults("doc.cfg", bytes.data(), static_cast<uint32_t>(bytes.size()),
                           CountRecord, &records);
  return records;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "target") != 0 && std::strcmp(argv[1], "stations") != 0)) {
    std::fprintf(stderr, "usage: %s target|stations  (file names on standard input)\n", argv[0]);
    return 2;
  }
  const bool target = std::strcmp(argv[1], "target") == 0;
  char line[4096];
  std::string bytes;
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    std::string path = line;
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    if (!ReadWhole(path, &bytes)) {
      std::printf("cannot read %s\n", path.c_str());
      std::fflush(stdout);
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    const long records = target ? Check<ZelTgtStnInfo>(bytes) : Check<ZelStnInfo>(bytes);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%.9f %ld\n", seconds.count(), records);
    std::fflush(stdout);
  }
  return 0;
}
